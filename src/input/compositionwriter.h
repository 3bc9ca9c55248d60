// SPDX-License-Identifier: MIT
#pragma once

#include "core/inputmode.h"
#include "input/textoutput.h"

#include <QString>

#include <optional>

namespace pelisato {

class EventYield;
class InputContext;
class KeySender;

// Reads and writes the composition of the text area's input method through its input context,
// whose lengths are code-page-932 byte counts: the composition reader turns them into
// characters, the writer enters text at the caret character by character, each in its mode.
class CompositionWriter
{
public:
    // A writer over context, sending Delete and Left through keys and yielding through yield.
    CompositionWriter(InputContext &context, KeySender &keys, EventYield &yield)
        : context_(context), keys_(keys), yield_(yield)
    {
    }

    // The composition and its caret in characters; empty text and caret 0 when there is none
    // or the input context fails.
    Composition ReadComposition() const;

    // Inserts text at the caret, leaving the caret after it and the input mode as it was.
    void WriteComposition(const QString &text);

    // The input mode a character is written in: half-width alphanumeric for one byte in code
    // page 932, full-width alphanumeric for two bytes that are no kana, hiragana, full-width
    // katakana; nothing when it cannot be written.
    static std::optional<InputMode> modeOf(QChar character);

private:
    void pressAndRelease(int virtualKey);

    InputContext &context_;
    KeySender &keys_;
    EventYield &yield_;
};

} // namespace pelisato
