// SPDX-License-Identifier: MIT
#pragma once

#include "input/listkey.h"

namespace pelisato {

class TextOutput;

// The "ﾕｰｻﾞ定義" key: a right press pops up the dictionary and writes the chosen entry as text
// (also an entry that is a key's face, which the option menu would pick as key strokes); any
// other press opens the user definitions window.
class UserDefKey final : public ListKey
{
public:
    // settings is where the dictionary lives, decided once for the program.
    UserDefKey(const SettingsFolder &settings, Keyboard &keyboard, KeyPress &press,
               MenuPopup &popup, TextOutput &output, std::function<void()> openWindow);
};

} // namespace pelisato
