#pragma once

namespace pelisato {

// Whether the suggestion list is on: the user's choice, kept in the file "InputMethod.ini" of
// the settings folder ($XDG_CONFIG_HOME/pelisato/); on while the user never turned it off.
bool suggestionsSetting();

// Keeps the choice; false when the file could not be written.
bool saveSuggestionsSetting(bool on);

} // namespace pelisato
