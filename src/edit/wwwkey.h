// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

namespace pelisato {

class Keyboard;
class KeyPress;
class LinkLauncher;
class MenuPopup;
class SettingsFolder;

// The "www" key: a right press pops up the browser entries and launches the chosen one with the
// whole text of the text area; any other press opens the browser settings window.
class WwwKey
{
public:
    // settings is where "Browse.ini" lives, decided once for the program.
    WwwKey(const SettingsFolder &settings, Keyboard &keyboard, KeyPress &press, MenuPopup &popup,
           LinkLauncher &launcher, std::function<QString()> wholeText,
           std::function<void()> openWindow);

    // The key went up under mouse button.
    void pushed(int button);

private:
    const SettingsFolder &settings_;
    Keyboard &keyboard_;
    KeyPress &press_;
    MenuPopup &popup_;
    LinkLauncher &launcher_;
    std::function<QString()> wholeText_;
    std::function<void()> openWindow_;
};

} // namespace pelisato
