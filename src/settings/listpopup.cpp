// SPDX-License-Identifier: MIT
#include "settings/listpopup.h"

#include "core/keyboard.h"
#include "input/keypress.h"
#include "settings/listmenus.h"

namespace pelisato {

std::optional<QString> popUpList(PopupList list, const SettingsFolder &settings, Keyboard &keyboard,
                                 KeyPress &press, MenuPopup &popup)
{
    WindowState &state = keyboard.state();
    state.PickedEntry.Strokes.clear();
    OptionMenu &menu = press.optionMenu();
    const int lines = list == PopupList::Dictionary ? FillDicMenu(menu, 0, settings)
                                                    : FillBrowserMenu(menu, 0, settings);
    if (lines <= 0)
        return std::nullopt;
    if (const int chosen = popup.popup(menu.items()); chosen >= 0)
        press.chooseOption(chosen);
    if (state.PickedEntry.Strokes.isEmpty())
        return std::nullopt;
    return menu.items().value(state.ChosenMenuIndex).tag;
}

} // namespace pelisato
