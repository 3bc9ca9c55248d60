// SPDX-License-Identifier: MIT
#include "widgets/optionmenupopup.h"

#include <QCursor>
#include <QMenu>

namespace pelisato {

using namespace Qt::StringLiterals;

OptionMenuPopup::OptionMenuPopup(QWidget *parent) : menu_(new QMenu(u"文字オプション"_s, parent))
{
    menu_->setObjectName(u"mnuSubKey"_s);
}

void OptionMenuPopup::setItems(const QList<OptionItem> &items)
{
    while (actions_.size() < items.size()) {
        QAction *action = menu_->addAction(QString());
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
    QAction *chosen = menu_->exec(QCursor::pos());
    return chosen ? int(actions_.indexOf(chosen)) : -1;
}

} // namespace pelisato
