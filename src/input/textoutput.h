// SPDX-License-Identifier: MIT
#pragma once

#include "core/inputmode.h"
#include "core/keyentry.h"

#include <QString>

namespace pelisato {

// What the input method is composing in the text area, and its caret in characters.
struct Composition
{
    QString text;
    int caret = 0;

    // The character just before the caret (empty at the start or with no composition).
    QString beforeCaret() const
    {
        const int at = qMin(caret, int(text.size()));
        return at > 0 ? text.mid(at - 1, 1) : QString();
    }
};

// Where a key press's output goes: the composition of the text area and the key strokes sent
// to it. The real one drives the text area's input method; tests use a recording fake or the
// real input method without a screen.
class TextOutput
{
public:
    virtual ~TextOutput() = default;

    // The composition and its caret (empty text and caret 0 when there is none).
    virtual Composition ReadComposition() = 0;

    // Enters text into the composition at its caret, each character in the mode that types it.
    virtual void WriteComposition(const QString &text) = 0;

    // Puts text into the composition whole, line breaks and all, to be converted afresh (an
    // output that can only write characters one by one writes them).
    virtual void Reconvert(const QString &text) { WriteComposition(text); }

    // Sends the keys of strokes; false, with nothing sent, when a character is not a key code.
    virtual bool SendStrokes(const StrokeString &strokes) = 0;

    // Switches the text area's input mode.
    virtual void setInputMode(InputMode mode) = 0;
};

} // namespace pelisato
