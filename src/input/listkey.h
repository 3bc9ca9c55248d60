// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace pelisato {

class Keyboard;
class KeyPress;
class MenuPopup;
class SettingsFolder;

// The lists a key pops up through the character-option menu.
enum class PopupList { Dictionary, Browser };

// A key with one of the user's lists behind it ("ﾕｰｻﾞ定義", "www"): a right press pops up the
// list through the character-option menu and hands the chosen line on; any other press opens
// the window that edits the list.
class ListKey
{
public:
    // The key went up under mouse button.
    void pushed(int button);

protected:
    // settings is where the list's file lives, decided once for the program; chosen takes the
    // line picked from the popup, and openWindow opens the list's window.
    ListKey(PopupList list, const SettingsFolder &settings, Keyboard &keyboard, KeyPress &press,
            MenuPopup &popup, std::function<void(const QString &)> chosen,
            std::function<void()> openWindow);
    ~ListKey() = default;

private:
    // Fills the option menu from index 0 with the list, shows it and returns the chosen item's
    // Tag (the whole line); nothing when the popup was dismissed. A list with no lines shows no
    // popup, rather than the options of the last key pressed.
    std::optional<QString> popUpList();

    PopupList list_;
    const SettingsFolder &settings_;
    Keyboard &keyboard_;
    KeyPress &press_;
    MenuPopup &popup_;
    std::function<void(const QString &)> chosen_;
    std::function<void()> openWindow_;
};

} // namespace pelisato
