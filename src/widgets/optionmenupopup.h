// SPDX-License-Identifier: MIT
#pragma once

#include "input/optionmenu.h"

#include <QList>

class QAction;
class QMenu;
class QWidget;

namespace pelisato {

// The character-option menu on the screen: a popup at the mouse pointer whose items mirror the
// option menu's, grown on demand and hidden, never removed. The menu itself is made when first
// shown, so that a start makes no menu.
class OptionMenuPopup final : public MenuPopup
{
public:
    explicit OptionMenuPopup(QWidget *parent);

    // Shows the visible items and waits; the chosen item's index, or -1.
    int popup(const QList<OptionItem> &items) override;

    // Makes the menu's actions mirror items, growing the action list when needed.
    void setItems(const QList<OptionItem> &items);

    // The menu, made at first use (also for benchmarks that show and close it).
    QMenu *menu();

private:
    QWidget *parent_;
    QMenu *menu_ = nullptr;
    QList<QAction *> actions_;
};

} // namespace pelisato
