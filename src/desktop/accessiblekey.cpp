// SPDX-License-Identifier: MIT
#include "desktop/accessiblekey.h"

#include "widgets/keybutton.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace pelisato {

using namespace Qt::StringLiterals;

AccessibleKey::AccessibleKey(KeyButton *key) : QAccessibleWidget(key, QAccessible::Button) {}

KeyButton *AccessibleKey::key() const
{
    return static_cast<KeyButton *>(widget());
}

bool AccessibleKey::isKindButton() const
{
    return key()->objectName().startsWith(u"btnKeyKind("_s);
}

QString AccessibleKey::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return key()->text().split(u"\r\n"_s, Qt::SkipEmptyParts).join(u' ');
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleKey::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (isKindButton()) {
        state.checkable = true;
        state.checked = key()->isPressed();
    } else {
        state.pressed = key()->isPressed();
    }
    return state;
}

QStringList AccessibleKey::actionNames() const
{
    return {pressAction()};
}

void AccessibleKey::doAction(const QString &actionName)
{
    if (actionName != pressAction())
        return;
    // A left click in the middle of the key, as the mouse would make it.
    const QPointF middle = QRectF(key()->rect()).center();
    const QPointF global = key()->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(key(), &press);
    QCoreApplication::sendEvent(key(), &release);
}

} // namespace pelisato
