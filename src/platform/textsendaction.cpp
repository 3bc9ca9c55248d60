// SPDX-License-Identifier: MIT
#include "platform/textsendaction.h"

namespace pelisato {

using namespace Qt::StringLiterals;

// Each platform also needs its capability: "wayland" without a virtual keyboard, or "xcb" without
// XTest, falls to Clipboard.
SenderKind chooseSenderKind(QStringView platformName, bool hasXTest, bool hasVirtualKeyboard)
{
    if (platformName == u"xcb" && hasXTest)
        return SenderKind::X11;
    if (platformName == u"wayland" && hasVirtualKeyboard)
        return SenderKind::Wayland;
    return SenderKind::Clipboard;
}

TextSendAction::TextSendAction(SendSource &source, SendNotice &notice,
                               std::unique_ptr<TextSender> typing,
                               std::unique_ptr<TextSender> clipboard)
    : source_(source), notice_(notice), typing_(std::move(typing)), clipboard_(std::move(clipboard))
{
    // exchange empties armedText_ before finished runs, so the stored text is handled exactly once
    // and a later run starts with no leftover.
    if (typing_)
        typing_->setArmedFinished([this](TextSender::Result result) {
            finished(std::exchange(armedText_, QString()), result);
        });
}

QString TextSendAction::armedMessage()
{
    return u"送り先をクリックしてください"_s;
}

QString TextSendAction::copiedMessage()
{
    return u"クリップボードにコピーしました。貼り付け先で Ctrl+V（端末では Ctrl+Shift+V）"_s;
}

void TextSendAction::run()
{
    const QString text = source_.committedText();
    if (text.isEmpty())
        return;
    if (!typing_) {
        copy(text);
        return;
    }
    const TextSender::Result result = typing_->send(text);
    // An armed send keeps the text until the callback at construction reports; the notice with 0
    // stays until finished or copy hides it.
    if (result == TextSender::Result::Armed) {
        armedText_ = text;
        notice_.showNotice(armedMessage(), 0);
        return;
    }
    // Any result other than Armed is settled at once, the same way the armed callback settles it.
    finished(text, result);
}

void TextSendAction::finished(const QString &text, TextSender::Result result)
{
    // Only Typed removes the text; every other result, Failed included, sends it to the clipboard
    // instead.
    if (result == TextSender::Result::Typed) {
        notice_.hideNotice();
        source_.removeSent(text);
    } else {
        copy(text);
    }
}

// clipboard_ is used without a check, so it must not be null. A clipboard failure hides any armed
// notice rather than leaving it up.
void TextSendAction::copy(const QString &text)
{
    // The text stays in the text area: it reached no other window yet.
    if (clipboard_->send(text) == TextSender::Result::Copied)
        notice_.showNotice(copiedMessage(), copiedNoticeMilliseconds);
    else
        notice_.hideNotice();
}

} // namespace pelisato
