// SPDX-License-Identifier: MIT
#pragma once

#include <QMimeData>
#include <QPlainTextEdit>

namespace pelisato {

// A multi-line box of the settings windows that pastes plain text only, and takes missing or
// empty clipboard data (nothing owns the clipboard) as nothing to paste: Qt's own paste reads
// such data through a null pointer.
class PlainTextBox final : public QPlainTextEdit
{
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return source && source->hasText() && !source->text().isEmpty();
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (canInsertFromMimeData(source))
            insertPlainText(source->text());
    }
};

} // namespace pelisato
