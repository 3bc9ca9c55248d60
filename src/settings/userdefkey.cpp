#include "settings/userdefkey.h"

#include "input/keypress.h"
#include "input/textoutput.h"
#include "settings/listpopup.h"

namespace pelisato {

UserDefKey::UserDefKey(Keyboard &keyboard, KeyPress &press, MenuPopup &popup, TextOutput &output,
                       std::function<void()> openWindow)
    : keyboard_(keyboard), press_(press), popup_(popup), output_(output),
      openWindow_(std::move(openWindow))
{
}

void UserDefKey::pushed(int button)
{
    if (button != KeyPress::rightButton) {
        openWindow_();
        return;
    }
    if (const auto entry = popUpList(PopupList::Dictionary, keyboard_, press_, popup_))
        output_.WriteComposition(*entry);
}

} // namespace pelisato
