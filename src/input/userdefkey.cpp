// SPDX-License-Identifier: MIT
#include "input/userdefkey.h"

#include "input/textoutput.h"

namespace pelisato {

UserDefKey::UserDefKey(const SettingsFolder &settings, Keyboard &keyboard, KeyPress &press,
                       MenuPopup &popup, TextOutput &output, std::function<void()> openWindow)
    : ListKey(
          PopupList::Dictionary, settings, keyboard, press, popup,
          [&output](const QString &entry) { output.WriteComposition(entry); },
          std::move(openWindow))
{
}

} // namespace pelisato
