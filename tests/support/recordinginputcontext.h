// SPDX-License-Identifier: MIT
#pragma once

#include "platform/inputcontext.h"

#include <QList>
#include <QPair>

namespace pelisato {

// An input context that wraps another and records each character entered with the input mode
// it was entered in, so tests can check the mode of every character.
class RecordingInputContext final : public InputContext
{
public:
    explicit RecordingInputContext(InputContext &inner) : inner_(inner) {}

    std::optional<QByteArray> compositionString() const override
    {
        return inner_.compositionString();
    }
    std::optional<int> caretByteOffset() const override { return inner_.caretByteOffset(); }
    bool setCompositionString(const QByteArray &character) override
    {
        entered_.append({character, inner_.inputMode()});
        return inner_.setCompositionString(character);
    }
    InputMode inputMode() const override { return inner_.inputMode(); }
    void setInputMode(InputMode mode) override { inner_.setInputMode(mode); }
    void reconvert(const QString &text) override { inner_.reconvert(text); }

    // Every character entered (code-page-932 bytes) with its mode, in order.
    const QList<QPair<QByteArray, InputMode>> &entered() const { return entered_; }

private:
    InputContext &inner_;
    QList<QPair<QByteArray, InputMode>> entered_;
};

// An input context whose composition calls fail, as a lost context would.
class FailingInputContext final : public InputContext
{
public:
    std::optional<QByteArray> compositionString() const override { return std::nullopt; }
    std::optional<int> caretByteOffset() const override { return std::nullopt; }
    bool setCompositionString(const QByteArray &) override { return false; }
    InputMode inputMode() const override { return mode_; }
    void setInputMode(InputMode mode) override { mode_ = mode; }
    void reconvert(const QString &) override {}

private:
    InputMode mode_ = InputMode::Hiragana;
};

} // namespace pelisato
