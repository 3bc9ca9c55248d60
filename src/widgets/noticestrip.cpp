// SPDX-License-Identifier: MIT
#include "widgets/noticestrip.h"

#include <QEvent>

namespace pelisato {

NoticeStrip::NoticeStrip(QWidget *parent, const QString &objectName, std::function<QRect()> area,
                         int margin)
    : QObject(parent), parent_(parent), objectName_(objectName), area_(std::move(area)),
      margin_(margin)
{
}

QLabel *NoticeStrip::label()
{
    if (!label_) {
        label_ = new QLabel(parent_);
        label_->setObjectName(objectName_);
        label_->setFocusPolicy(Qt::NoFocus);
        label_->setAttribute(Qt::WA_ShowWithoutActivating);
        label_->setWordWrap(true);
        label_->setMargin(margin_);
        label_->setAutoFillBackground(true);
        label_->setBackgroundRole(QPalette::ToolTipBase);
        label_->setForegroundRole(QPalette::ToolTipText);
        label_->setFrameShape(QFrame::Box);
        label_->hide();
        label_->installEventFilter(this);
    }
    return label_;
}

void NoticeStrip::show(const QString &message)
{
    QLabel *strip = label();
    strip->setText(message);
    const QRect area = area_();
    const int height = std::min(area.height(), strip->heightForWidth(area.width()));
    strip->setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    strip->raise();
    strip->show();
}

void NoticeStrip::hide()
{
    if (label_)
        label_->hide();
}

bool NoticeStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == label_ && event->type() == QEvent::MouseButtonPress) {
        if (onPress)
            onPress();
        return true;
    }
    return false;
}

} // namespace pelisato
