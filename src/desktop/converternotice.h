// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

class QLabel;

namespace pelisato {

class NoticeStrip;
class TextArea;

// A line across the foot of the text area telling, once, that kana-kanji conversion is off
// because its engine could not start, and which package to install. It appears at the first
// conversion the engine could not make for want of starting, and goes away when clicked;
// typing goes on, the reading simply stays kana.
class ConverterNotice final : public QObject
{
    Q_OBJECT
public:
    // Watches textArea (which owns the notice).
    explicit ConverterNotice(TextArea *textArea);

    // Shows text in the same place, once per run for each text (a later engine trouble).
    void tell(const QString &text);

    // The line's label, made when first asked for.
    QLabel *label();

    // The package that brings the engine's dictionary.
    static constexpr char16_t package[] = u"anthy";

private:
    NoticeStrip *strip_;
    bool shown_ = false;
    QStringList told_;
};

} // namespace pelisato
