// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPointer>

#include <functional>

namespace pelisato {

// A message strip laid along the foot of a widget it covers, in the colours of a tooltip: the
// label is made when a message is first shown, so that a start that shows none makes none.
// A press on it is reported to onPress.
class NoticeStrip final : public QObject
{
public:
    // A strip in parent named objectName, over the part of parent that area() gives (in
    // parent's coordinates), with margin pixels around its words.
    NoticeStrip(QWidget *parent, const QString &objectName, std::function<QRect()> area,
                int margin);

    // Shows message across the foot of the area, as high as its words need (the area's height
    // at most), above parent's other children.
    void show(const QString &message);
    void hide();

    // The label, made when first asked for.
    QLabel *label();

    // Called when the label is pressed.
    std::function<void()> onPress;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *parent_;
    QString objectName_;
    std::function<QRect()> area_;
    int margin_;
    QPointer<QLabel> label_;
};

} // namespace pelisato
