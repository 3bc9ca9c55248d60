// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace pelisato {

class Keyboard;
class KeyPress;
class MenuPopup;
class SettingsFolder;

// The lists a key pops up through the character-option menu.
enum class PopupList { Dictionary, Browser };

// A right press on "ﾕｰｻﾞ定義" or "www": fills the option menu from index 0 with the list of
// settings, shows it and returns the chosen item's Tag (the whole line); nothing when the popup
// was dismissed. A list with no lines shows no popup, rather than the options of the last key
// pressed.
std::optional<QString> popUpList(PopupList list, const SettingsFolder &settings, Keyboard &keyboard,
                                 KeyPress &press, MenuPopup &popup);

} // namespace pelisato
