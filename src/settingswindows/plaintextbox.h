// SPDX-License-Identifier: MIT
#pragma once

#include <QMimeData>
#include <QPlainTextEdit>

namespace pelisato {

// A multi-line box of the settings windows that pastes plain text only, and takes missing or
// empty clipboard data (nothing owns the clipboard) as nothing to paste: Qt's own paste reads
// such data through a null pointer. A filter, when given, makes pasted text fit the box.
class PlainTextBox final : public QPlainTextEdit
{
public:
    using Filter = QString (*)(const QString &);

    explicit PlainTextBox(QWidget *parent, Filter filter = nullptr)
        : QPlainTextEdit(parent), filter_(filter)
    {
    }

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return source && source->hasText() && !source->text().isEmpty();
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (canInsertFromMimeData(source))
            insertPlainText(filter_ ? filter_(source->text()) : source->text());
    }

private:
    Filter filter_;
};

} // namespace pelisato
