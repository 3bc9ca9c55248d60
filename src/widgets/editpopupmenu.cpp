// SPDX-License-Identifier: MIT
#include "widgets/editpopupmenu.h"

#include "edit/editmenu.h"

#include <QAction>
#include <QMenu>

namespace pelisato {

namespace {

// Where a QAction leads: the submenu number and the item index, packed into its data.
QVariant choiceData(int submenu, int index)
{
    return QPoint(submenu, index);
}

void addItem(QMenu &menu, const EditMenuItem &item, int submenu)
{
    if (!item.visible)
        return;
    if (item.isSeparator()) {
        menu.addSeparator();
        return;
    }
    QAction *action = menu.addAction(item.caption);
    action->setEnabled(item.enabled);
    action->setData(choiceData(submenu, item.index));
}

} // namespace

void EditPopupMenu::build(QMenu &popup, EditMenu &menu)
{
    for (const EditMenuItem &item : menu.items()) {
        const EditSubmenu *submenu = menu.submenuOf(item.index);
        if (!submenu || !item.visible) {
            addItem(popup, item, 0);
            continue;
        }
        QMenu *sub = popup.addMenu(item.caption);
        sub->menuAction()->setEnabled(item.enabled);
        for (const EditMenuItem &subItem : submenu->items())
            addItem(*sub, subItem, item.index);
    }
}

std::optional<EditPopupChoice> EditPopupMenu::choiceOf(const QAction *action)
{
    if (!action || !action->data().isValid())
        return std::nullopt;
    const QPoint data = action->data().toPoint();
    return EditPopupChoice{data.x(), data.y()};
}

std::optional<EditPopupChoice> EditPopupMenu::exec(EditMenu &menu, const QPoint &at)
{
    QMenu popup(parent_);
    popup.setObjectName(QStringLiteral("mnuEdit"));
    build(popup, menu);
    return choiceOf(popup.exec(at));
}

} // namespace pelisato
