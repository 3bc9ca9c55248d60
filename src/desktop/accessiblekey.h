// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

namespace pelisato {

class KeyButton;

// A key as a screen reader sees it: a button named by its face (a two-line face read as one
// line) whose press action clicks it. Kind buttons are checkable, checked while pressed in;
// other keys drawn pushed in (a held Shift) report themselves pressed.
class AccessibleKey final : public QAccessibleWidget
{
public:
    explicit AccessibleKey(KeyButton *key);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    KeyButton *key() const;
    bool isKindButton() const;
};

} // namespace pelisato
