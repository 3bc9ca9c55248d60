// SPDX-License-Identifier: MIT
#pragma once

#include "input/editabletext.h"

class QPlainTextEdit;

namespace pelisato {

// The text of a QPlainTextEdit: its document and its text cursor.
class PlainTextEditText final : public EditableText
{
public:
    explicit PlainTextEditText(QPlainTextEdit *edit) : edit_(edit) {}

    QString text() const override;
    QString characterAfter(int position) const override;
    QString characterBefore(int position) const override;
    int selectionStart() const override;
    int selectionLength() const override;
    QString selectedText() const override;
    void setSelection(int start, int length) override;
    void replaceSelection(const QString &text) override;
    void setText(const QString &text) override;

private:
    QPlainTextEdit *edit_;
};

} // namespace pelisato
