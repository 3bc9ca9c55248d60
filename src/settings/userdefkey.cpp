// SPDX-License-Identifier: MIT
#include "settings/userdefkey.h"

#include "input/keypress.h"
#include "input/textoutput.h"
#include "settings/listpopup.h"

namespace pelisato {

UserDefKey::UserDefKey(const SettingsFolder &settings, Keyboard &keyboard, KeyPress &press,
                       MenuPopup &popup, TextOutput &output, std::function<void()> openWindow)
    : settings_(settings), keyboard_(keyboard), press_(press), popup_(popup), output_(output),
      openWindow_(std::move(openWindow))
{
}

void UserDefKey::pushed(int button)
{
    if (button != KeyPress::rightButton) {
        openWindow_();
        return;
    }
    if (const auto entry = popUpList(PopupList::Dictionary, settings_, keyboard_, press_, popup_))
        output_.WriteComposition(*entry);
}

} // namespace pelisato
