// SPDX-License-Identifier: MIT
#include "edit/plaintextedittext.h"

#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace pelisato {

namespace {

// The document's own paragraph separator is a line break in the text.
QChar plainCharacter(QChar c)
{
    return c == QChar::ParagraphSeparator ? QChar(u'\n') : c;
}

// The document's characters as they are, but for the paragraph separators. (Its plain text
// would turn a no-break space into a space and a line separator into a line break.)
QString withLineBreaks(QString raw)
{
    return raw.replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace

QString PlainTextEditText::text() const
{
    return withLineBreaks(edit_->document()->toRawText());
}

QString PlainTextEditText::characterAfter(int position) const
{
    QTextDocument *document = edit_->document();
    const int end = document->characterCount() - 1; // the document ends in a separator of its own
    if (position < 0 || position >= end)
        return {};
    // What the text box's Delete removes: a whole grapheme, a kana with its voiced mark too.
    QTextCursor cursor(document);
    cursor.setPosition(position);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return withLineBreaks(cursor.selection().toRawText());
}

QString PlainTextEditText::characterBefore(int position) const
{
    const QTextDocument *document = edit_->document();
    if (position <= 0 || position > document->characterCount() - 1)
        return {};
    // What its Back Space removes: one code point, a surrogate pair whole.
    const QChar c = plainCharacter(document->characterAt(position - 1));
    if (c.isLowSurrogate() && position >= 2)
        return QString(document->characterAt(position - 2)) + c;
    return QString(c);
}

int PlainTextEditText::selectionStart() const
{
    return edit_->textCursor().selectionStart();
}

int PlainTextEditText::selectionLength() const
{
    const QTextCursor cursor = edit_->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

QString PlainTextEditText::selectedText() const
{
    return withLineBreaks(edit_->textCursor().selection().toRawText());
}

void PlainTextEditText::setSelection(int start, int length)
{
    const int end = edit_->document()->characterCount() - 1;
    QTextCursor cursor = edit_->textCursor();
    const int from = qBound(0, start, end);
    cursor.setPosition(from);
    cursor.setPosition(qBound(from, from + qMax(0, length), end), QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
}

void PlainTextEditText::replaceSelection(const QString &text)
{
    QTextCursor cursor = edit_->textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertText(text);
    cursor.endEditBlock();
    edit_->setTextCursor(cursor);
}

void PlainTextEditText::setText(const QString &text)
{
    edit_->setPlainText(text);
}

} // namespace pelisato
