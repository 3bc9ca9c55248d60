// SPDX-License-Identifier: MIT
#pragma once

#include "platform/textsender.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace pelisato {

// The side of the program whose text is sent: the text area.
class SendSource
{
public:
    virtual ~SendSource() = default;

    // Commits the composition, then returns the whole text.
    virtual QString committedText() = 0;

    // Removes the whole text, as one undo record, when it is still sent.
    virtual void removeSent(const QString &sent) = 0;
};

// A short message in the window that never takes the focus.
class SendNotice
{
public:
    virtual ~SendNotice() = default;

    // Shows message for milliseconds (0: until hidden).
    virtual void showNotice(const QString &message, int milliseconds) = 0;

    // Hides the message.
    virtual void hideNotice() = 0;
};

// The back ends a desktop offers, best first.
enum class SenderKind { X11, Wayland, Clipboard };

// The back end for the Qt platform platformName: X11 typing on xcb with the XTest extension,
// the virtual keyboard on Wayland where the compositor offers it, the clipboard elsewhere.
SenderKind chooseSenderKind(QStringView platformName, bool hasXTest, bool hasVirtualKeyboard);

// The send command: commits, hands the text to the typing back end, and falls back to the
// clipboard when there is none or it fails. Typed text leaves the text area.
class TextSendAction
{
public:
    static constexpr int copiedNoticeMilliseconds = 5000;

    // typing may be null (no typing back end on this desktop); the senders are owned.
    TextSendAction(SendSource &source, SendNotice &notice, std::unique_ptr<TextSender> typing,
                   std::unique_ptr<TextSender> clipboard);

    // Sends the text area's text to the application used before; an empty text sends nothing.
    void run();

    // The message while an armed send waits for the user to click the target.
    static QString armedMessage();

    // The message after the text went on the clipboard.
    static QString copiedMessage();

private:
    void finished(const QString &text, TextSender::Result result);
    void copy(const QString &text);

    SendSource &source_;
    SendNotice &notice_;
    std::unique_ptr<TextSender> typing_;
    std::unique_ptr<TextSender> clipboard_;
    QString armedText_;
};

} // namespace pelisato
