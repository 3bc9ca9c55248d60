// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace pelisato {

// The text of the text area as the edit commands and the typing record see it. Positions and
// lengths are in UTF-16 units; a line break is one character, LF.
class EditableText
{
public:
    virtual ~EditableText() = default;

    // The whole text.
    virtual QString text() const = 0;

    // The character (one, or a surrogate pair) just after / just before position, or empty.
    virtual QString characterAfter(int position) const = 0;
    virtual QString characterBefore(int position) const = 0;

    // The selection: its start (the caret when it is empty), length and text.
    virtual int selectionStart() const = 0;
    virtual int selectionLength() const = 0;
    virtual QString selectedText() const = 0;

    // Selects length characters from start; both stop at the end of the text.
    virtual void setSelection(int start, int length) = 0;

    // Replaces the selection by text; the caret ends after it.
    virtual void replaceSelection(const QString &text) = 0;

    // Replaces the whole text.
    virtual void setText(const QString &text) = 0;
};

} // namespace pelisato
