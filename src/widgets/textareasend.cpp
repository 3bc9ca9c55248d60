// SPDX-License-Identifier: MIT
#include "widgets/textareasend.h"

#include "widgets/textarea.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace pelisato {

TextAreaSend::TextAreaSend(TextArea *textArea, SendNotice &notice,
                           std::unique_ptr<TextSender> typing)
    : QObject(textArea), textArea_(textArea),
      action_(*this, notice, std::move(typing), std::make_unique<ClipboardTextSender>())
{
    textArea_->installEventFilter(this);
}

bool TextAreaSend::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != textArea_ || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (!enter || modifiers != Qt::ControlModifier)
        return false;
    run();
    return true;
}

QString TextAreaSend::committedText()
{
    textArea_->commitComposition();
    return textArea_->toPlainText();
}

void TextAreaSend::removeSent(const QString &sent)
{
    if (textArea_->toPlainText() != sent)
        return;
    QTextCursor cursor(textArea_->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

} // namespace pelisato
