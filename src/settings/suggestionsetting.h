// SPDX-License-Identifier: MIT
#pragma once

namespace pelisato {

class SettingsFolder;

// Whether the suggestion list is on: the user's choice, kept as "Suggestions=0" or
// "Suggestions=1" in the file "InputMethod.ini" of the settings folder; on while the user never
// turned it off.
bool suggestionsSetting(const SettingsFolder &settings);

// Keeps the choice; false when the file could not be written (the old one is then kept).
bool saveSuggestionsSetting(const SettingsFolder &settings, bool on);

} // namespace pelisato
