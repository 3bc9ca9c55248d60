// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace pelisato {

// The clipboard as plain text.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void clear() = 0;
    virtual void setText(const QString &text) = 0;
    // The clipboard's plain text; empty when nothing owns the clipboard or it holds no text.
    virtual QString text() const = 0;
};

// Text with every CR LF and every lone CR turned into the one line break the text area holds.
QString withLineFeeds(QString text);

// The desktop's clipboard through QClipboard; its text comes with line feeds only.
class QtClipboard final : public Clipboard
{
public:
    void clear() override;
    void setText(const QString &text) override;
    QString text() const override;
};

} // namespace pelisato
