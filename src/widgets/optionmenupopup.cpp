// SPDX-License-Identifier: MIT
#include "widgets/optionmenupopup.h"

#include <QCursor>
#include <QMenu>

namespace pelisato {

using namespace Qt::StringLiterals;

OptionMenuPopup::OptionMenuPopup(QWidget *parent) : parent_(parent) {}

QMenu *OptionMenuPopup::menu()
{
    if (!menu_) {
        menu_ = new QMenu(u"文字オプション"_s, parent_);
        menu_->setObjectName(u"mnuSubKey"_s);
    }
    return menu_;
}

void OptionMenuPopup::setItems(const QList<OptionItem> &items)
{
    while (actions_.size() < items.size()) {
        QAction *action = menu()->addAction(QString());
        action->setObjectName(u"mnuSubKeys(%1)"_s.arg(actions_.size()));
        actions_.append(action);
    }
    for (qsizetype i = 0; i < actions_.size(); ++i) {
        const bool shown = i < items.size() && items[i].visible;
        actions_[i]->setText(shown ? items[i].caption : QString());
        actions_[i]->setVisible(shown);
    }
}

int OptionMenuPopup::popup(const QList<OptionItem> &items)
{
    setItems(items);
    QAction *chosen = menu()->exec(QCursor::pos());
    return chosen ? int(actions_.indexOf(chosen)) : -1;
}

} // namespace pelisato
