// SPDX-License-Identifier: MIT
#pragma once

#include "platform/inputcontext.h"

namespace pelisato {

class InputMethod;

// The input context of the built-in input method: its composition and caret reported in
// code-page-932 bytes, and set-string entering one character at the caret.
class InputMethodContext final : public InputContext
{
public:
    // A context over engine (not owned).
    explicit InputMethodContext(InputMethod &engine) : engine_(engine) {}

    std::optional<QByteArray> compositionString() const override;
    std::optional<int> caretByteOffset() const override;
    bool setCompositionString(const QByteArray &character) override;
    InputMode inputMode() const override;
    void setInputMode(InputMode mode) override;
    void reconvert(const QString &text) override;

private:
    InputMethod &engine_;
};

} // namespace pelisato
