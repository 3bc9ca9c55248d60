// SPDX-License-Identifier: MIT
#pragma once

#include "send/textsendaction.h"
#include "widgets/noticestrip.h"

class QTimer;

namespace pelisato {

// The send command's message: a strip along the bottom of the widget it covers (the text
// area). It never takes the focus; a message that stays until hidden (a send in progress) is
// clicked to cancel it, a passing one lets mouse clicks through.
class SendNoticeLabel final : public QObject, public SendNotice
{
    Q_OBJECT
public:
    // A notice in parent, laid over covered.
    SendNoticeLabel(QWidget *parent, QWidget *covered);

    void showNotice(const QString &message, int milliseconds) override;
    void hideNotice() override;
    bool confirmLongSend(qsizetype length) override;

    // The strip's label, made when first asked for.
    QLabel *label() { return strip_->label(); }

Q_SIGNALS:
    // The user clicked a message that stays.
    void clicked();

private:
    QWidget *parent_;
    NoticeStrip *strip_;
    QTimer *timer_;
};

} // namespace pelisato
