// SPDX-License-Identifier: MIT
#include "edit/wwwkey.h"

#include "edit/linklauncher.h"

namespace pelisato {

WwwKey::WwwKey(const SettingsFolder &settings, Keyboard &keyboard, KeyPress &press,
               MenuPopup &popup, LinkLauncher &launcher, std::function<QString()> wholeText,
               std::function<void()> openWindow)
    : ListKey(
          PopupList::Browser, settings, keyboard, press, popup,
          [&launcher, wholeText = std::move(wholeText)](const QString &entry) {
              launcher.LaunchWithBrowser(entry, wholeText());
          },
          std::move(openWindow))
{
}

} // namespace pelisato
