// SPDX-License-Identifier: MIT
#include "widgets/sendnotice.h"

#include <QMessageBox>
#include <QTimer>

namespace pelisato {

SendNoticeLabel::SendNoticeLabel(QWidget *parent, QWidget *covered)
    : QObject(parent), parent_(parent),
      strip_(new NoticeStrip(
          parent, QStringLiteral("lblSendNotice"), [covered] { return covered->geometry(); }, 4)),
      timer_(new QTimer(this))
{
    strip_->onPress = [this] { Q_EMIT clicked(); };
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, strip_, &NoticeStrip::hide);
}

void SendNoticeLabel::showNotice(const QString &message, int milliseconds)
{
    strip_->label()->setAttribute(Qt::WA_TransparentForMouseEvents, milliseconds > 0);
    strip_->show(message);
    if (milliseconds > 0)
        timer_->start(milliseconds);
    else
        timer_->stop();
}

void SendNoticeLabel::hideNotice()
{
    timer_->stop();
    strip_->hide();
}

bool SendNoticeLabel::confirmLongSend(qsizetype length)
{
    QWidget *window = parent_->window();
    QMessageBox box(
        QMessageBox::Question, window->windowTitle(),
        QStringLiteral("%1 文字の長い文章です。前のウィンドウへ送りますか？").arg(length),
        QMessageBox::Yes | QMessageBox::No, window);
    box.setObjectName(QStringLiteral("confirmLongSend"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace pelisato
