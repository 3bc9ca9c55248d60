// SPDX-License-Identifier: MIT
#pragma once

#include "platform/textsendaction.h"

#include <QLabel>

class QTimer;

namespace pelisato {

// The send command's message: a strip along the bottom of the widget it covers (the text
// area). It never takes the focus; a message that stays until hidden (a send in progress) is
// clicked to cancel it, a passing one lets mouse clicks through.
class SendNoticeLabel final : public QLabel, public SendNotice
{
    Q_OBJECT
public:
    // A notice in parent, laid over covered.
    SendNoticeLabel(QWidget *parent, QWidget *covered);

    void showNotice(const QString &message, int milliseconds) override;
    void hideNotice() override;
    bool confirmLongSend(qsizetype length) override;

Q_SIGNALS:
    // The user clicked a message that stays.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *covered_;
    QTimer *timer_;
};

} // namespace pelisato
