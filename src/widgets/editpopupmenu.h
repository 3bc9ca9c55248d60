// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>

class QAction;
class QMenu;

namespace pelisato {

class EditMenu;

// The item chosen in the edit popup: an item of the edit menu itself (submenu 0) or of the
// submenu that the edit menu item submenu opens (EditMenu::quotesIndex, dicIndex, linksIndex).
struct EditPopupChoice
{
    int submenu = 0;
    int index = 0;

    bool operator==(const EditPopupChoice &) const = default;
};

// The edit popup as a real QMenu, built afresh from the edit menu each time: captions as they
// are (the text after a tab drawn as the shortcut text), Enabled states, hidden items left out,
// separators where the menu has them.
class EditPopupMenu final
{
public:
    explicit EditPopupMenu(QWidget *parent) : parent_(parent) {}

    // Shows the menu at at (the mouse pointer) and returns the choice once it has closed;
    // nothing when it was dismissed.
    std::optional<EditPopupChoice> exec(EditMenu &menu, const QPoint &at);

    // Adds the items of menu to popup: the visible ones, each submenu as a QMenu of its own.
    static void build(QMenu &popup, EditMenu &menu);

    // The choice that action of a built popup stands for; nothing for no action.
    static std::optional<EditPopupChoice> choiceOf(const QAction *action);

private:
    QPointer<QWidget> parent_;
};

} // namespace pelisato
