// SPDX-License-Identifier: MIT
#pragma once

#include "input/listkey.h"

namespace pelisato {

class LinkLauncher;

// The "www" key: a right press pops up the browser entries and launches the chosen one with the
// whole text of the text area; any other press opens the browser settings window.
class WwwKey final : public ListKey
{
public:
    // settings is where "Browse.ini" lives, decided once for the program.
    WwwKey(const SettingsFolder &settings, Keyboard &keyboard, KeyPress &press, MenuPopup &popup,
           LinkLauncher &launcher, std::function<QString()> wholeText,
           std::function<void()> openWindow);
};

} // namespace pelisato
