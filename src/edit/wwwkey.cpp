// SPDX-License-Identifier: MIT
#include "edit/wwwkey.h"

#include "edit/linklauncher.h"
#include "input/keypress.h"
#include "settings/listpopup.h"

namespace pelisato {

WwwKey::WwwKey(const SettingsFolder &settings, Keyboard &keyboard, KeyPress &press,
               MenuPopup &popup, LinkLauncher &launcher, std::function<QString()> wholeText,
               std::function<void()> openWindow)
    : settings_(settings), keyboard_(keyboard), press_(press), popup_(popup), launcher_(launcher),
      wholeText_(std::move(wholeText)), openWindow_(std::move(openWindow))
{
}

void WwwKey::pushed(int button)
{
    if (button != KeyPress::rightButton) {
        openWindow_();
        return;
    }
    if (const auto entry = popUpList(PopupList::Browser, settings_, keyboard_, press_, popup_))
        launcher_.LaunchWithBrowser(*entry, wholeText_());
}

} // namespace pelisato
