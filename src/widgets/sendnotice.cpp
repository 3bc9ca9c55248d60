// SPDX-License-Identifier: MIT
#include "widgets/sendnotice.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

namespace pelisato {

SendNoticeLabel::SendNoticeLabel(QWidget *parent, QWidget *covered)
    : QLabel(parent), covered_(covered), timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("lblSendNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWordWrap(true);
    setMargin(4);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFrameShape(QFrame::Box);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void SendNoticeLabel::showNotice(const QString &message, int milliseconds)
{
    setText(message);
    const QRect area = covered_->geometry();
    const int height = std::min(area.height(), heightForWidth(area.width()));
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    setAttribute(Qt::WA_TransparentForMouseEvents, milliseconds > 0);
    raise();
    show();
    if (milliseconds > 0)
        timer_->start(milliseconds);
    else
        timer_->stop();
}

void SendNoticeLabel::hideNotice()
{
    timer_->stop();
    hide();
}

bool SendNoticeLabel::confirmLongSend(qsizetype length)
{
    QMessageBox box(
        QMessageBox::Question, window()->windowTitle(),
        QStringLiteral("%1 文字の長い文章です。前のウィンドウへ送りますか？").arg(length),
        QMessageBox::Yes | QMessageBox::No, window());
    box.setObjectName(QStringLiteral("confirmLongSend"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void SendNoticeLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT clicked();
}

} // namespace pelisato
