// SPDX-License-Identifier: MIT
#pragma once

#include "send/textsendaction.h"

#include <QObject>

#include <functional>

namespace pelisato {

class Clipboard;
class TextArea;

// Sends the text area's text to the application used before: on Ctrl+Enter in the text area
// (taken before the input method, which would commit on Enter) and on run(). The text is
// committed first and, once typed into the other window, removed as one undo step. Escape in
// the text area cancels a send in progress.
class TextAreaSend final : public QObject, private SendSource
{
    Q_OBJECT
public:
    // A send command for textArea, its messages in notice, typing through typing (null: the
    // clipboard only), what is not typed on clipboard; removeText removes the given start of
    // the text area's text as one undo step.
    TextAreaSend(TextArea *textArea, SendNotice &notice, std::unique_ptr<TextSender> typing,
                 Clipboard &clipboard, std::function<void(const QString &removed)> removeText);

    // Sends the text (or its first line) now.
    void run(SendLines lines = SendLines::All) { action_.run(lines); }

    // Cancels a send in progress.
    void cancel() { action_.cancel(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString committedText() override;
    void removeSent(const QString &sent) override;
    void removeSentStart(const QString &text, qsizetype count) override;

    TextArea *textArea_;
    std::function<void(const QString &)> removeText_;
    TextSendAction action_;
};

} // namespace pelisato
