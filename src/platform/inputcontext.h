// SPDX-License-Identifier: MIT
#pragma once

#include "core/inputmode.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pelisato {

// The composition of the text area's input method, in the terms the composition writer uses:
// code-page-932 bytes and byte offsets (the stand-in for the imm32 composition calls), plus the
// input mode of the text area.
class InputContext
{
public:
    virtual ~InputContext() = default;

    // The composition string in code page 932 (empty when there is none); nothing on failure.
    virtual std::optional<QByteArray> compositionString() const = 0;

    // The caret as a byte offset into compositionString(); nothing on failure.
    virtual std::optional<int> caretByteOffset() const = 0;

    // Enters the one character whose code-page-932 bytes are given at the caret, the caret
    // moving after it; false when the bytes are not one character.
    virtual bool setCompositionString(const QByteArray &character) = 0;

    // The input mode.
    virtual InputMode inputMode() const = 0;

    // Switches the input mode.
    virtual void setInputMode(InputMode mode) = 0;

    // Puts text into the composition whole, every character as it is, to be converted afresh.
    virtual void reconvert(const QString &text) = 0;
};

} // namespace pelisato
