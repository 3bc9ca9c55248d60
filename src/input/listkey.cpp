// SPDX-License-Identifier: MIT
#include "input/listkey.h"

#include "core/keyboard.h"
#include "input/keypress.h"
#include "input/listmenus.h"

namespace pelisato {

ListKey::ListKey(PopupList list, const SettingsFolder &settings, Keyboard &keyboard,
                 KeyPress &press, MenuPopup &popup, std::function<void(const QString &)> chosen,
                 std::function<void()> openWindow)
    : list_(list), settings_(settings), keyboard_(keyboard), press_(press), popup_(popup),
      chosen_(std::move(chosen)), openWindow_(std::move(openWindow))
{
}

void ListKey::pushed(int button)
{
    if (button != KeyPress::rightButton) {
        openWindow_();
        return;
    }
    if (const std::optional<QString> entry = popUpList())
        chosen_(*entry);
}

std::optional<QString> ListKey::popUpList()
{
    WindowState &state = keyboard_.state();
    state.PickedEntry.Strokes.clear();
    OptionMenu &menu = press_.optionMenu();
    const int lines = list_ == PopupList::Dictionary ? FillDicMenu(menu, 0, settings_)
                                                     : FillBrowserMenu(menu, 0, settings_);
    if (lines <= 0)
        return std::nullopt;
    if (const int chosen = popup_.popup(menu.items()); chosen >= 0)
        press_.chooseOption(chosen);
    if (state.PickedEntry.Strokes.isEmpty())
        return std::nullopt;
    return menu.items().value(state.ChosenMenuIndex).tag;
}

} // namespace pelisato
