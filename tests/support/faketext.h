// SPDX-License-Identifier: MIT
#pragma once

#include "input/editabletext.h"

#include <QString>

namespace pelisato {

// A text with a selection, and the text box's own handling of a few keys, for tests of the
// edit commands and the typing record without a screen.
class FakeText final : public EditableText
{
public:
    QString value;
    int start = 0;
    int length = 0;

    // A text with the caret (or a selection) at a position.
    explicit FakeText(const QString &text = {}, int caret = -1, int selected = 0)
        : value(text), start(caret < 0 ? int(text.size()) : caret), length(selected)
    {
    }

    QString text() const override { return value; }
    QString characterAfter(int position) const override { return value.mid(position, 1); }
    QString characterBefore(int position) const override
    {
        return position > 0 ? value.mid(position - 1, 1) : QString();
    }
    int selectionStart() const override { return start; }
    int selectionLength() const override { return length; }
    QString selectedText() const override { return value.mid(start, length); }
    void setSelection(int from, int count) override
    {
        start = qBound(0, from, int(value.size()));
        length = qBound(0, count, int(value.size()) - start);
    }
    void replaceSelection(const QString &text) override
    {
        value.replace(start, length, text);
        start += int(text.size());
        length = 0;
    }
    void setText(const QString &text) override
    {
        value = text;
        start = length = 0;
    }

    // What the text box does with a character it is given (13 breaks the line, 8 deletes back).
    void enter(int character)
    {
        if (character == 8) {
            if (length == 0 && start > 0)
                setSelection(start - 1, 1);
            replaceSelection({});
        } else if (character == 13) {
            replaceSelection(QStringLiteral("\n"));
        } else if (character >= 0x20) {
            replaceSelection(QString(QChar(char16_t(character))));
        }
    }

    // What the text box does with the Delete key.
    void deleteForward()
    {
        if (length == 0)
            setSelection(start, 1);
        replaceSelection({});
    }
};

} // namespace pelisato
