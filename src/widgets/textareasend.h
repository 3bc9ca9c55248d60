// SPDX-License-Identifier: MIT
#pragma once

#include "platform/textsendaction.h"

#include <QObject>

namespace pelisato {

class TextArea;

// Sends the text area's text to the application used before: on Ctrl+Enter in the text area
// (taken before the input method, which would commit on Enter) and on run(). The text is
// committed first and, once typed into the other window, removed as one undo step.
class TextAreaSend final : public QObject, private SendSource
{
    Q_OBJECT
public:
    // A send command for textArea, its messages in notice, typing through typing (null: the
    // clipboard only).
    TextAreaSend(TextArea *textArea, SendNotice &notice, std::unique_ptr<TextSender> typing);

    // Sends the text now.
    void run() { action_.run(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString committedText() override;
    void removeSent(const QString &sent) override;

    TextArea *textArea_;
    TextSendAction action_;
};

} // namespace pelisato
