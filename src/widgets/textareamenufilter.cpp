// SPDX-License-Identifier: MIT
#include "widgets/textareamenufilter.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>

namespace pelisato {

TextAreaMenuFilter::TextAreaMenuFilter(QAbstractScrollArea *textArea) : textArea_(textArea) {}

void TextAreaMenuFilter::install()
{
    remove();
    if (!textArea_)
        return;
    textArea_->installEventFilter(this);
    textArea_->viewport()->installEventFilter(this);
    installed_ = true;
}

void TextAreaMenuFilter::remove()
{
    if (!installed_ || !textArea_)
        return;
    textArea_->removeEventFilter(this);
    textArea_->viewport()->removeEventFilter(this);
    installed_ = false;
}

bool TextAreaMenuFilter::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
    default:
        return false;
    }
}

RightPressWatcher::RightPressWatcher(QAbstractScrollArea *textArea)
{
    textArea->viewport()->installEventFilter(this);
}

bool RightPressWatcher::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        Q_EMIT rightPressed();
    return false;
}

} // namespace pelisato
