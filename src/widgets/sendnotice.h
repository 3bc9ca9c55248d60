// SPDX-License-Identifier: MIT
#pragma once

#include "platform/textsendaction.h"

#include <QLabel>

class QTimer;

namespace pelisato {

// The send command's message: a strip along the bottom of the widget it covers (the text
// area). It never takes the focus and lets mouse clicks through.
class SendNoticeLabel final : public QLabel, public SendNotice
{
    Q_OBJECT
public:
    // A notice in parent, laid over covered.
    SendNoticeLabel(QWidget *parent, QWidget *covered);

    void showNotice(const QString &message, int milliseconds) override;
    void hideNotice() override;

private:
    QWidget *covered_;
    QTimer *timer_;
};

} // namespace pelisato
