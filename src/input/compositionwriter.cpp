// SPDX-License-Identifier: MIT
#include "input/compositionwriter.h"

#include "platform/eventyield.h"
#include "platform/inputcontext.h"
#include "platform/keysender.h"
#include "platform/virtualkey.h"
#include "text/cp932.h"
#include "text/kanaconvert.h"

namespace pelisato {

Composition CompositionWriter::ReadComposition() const
{
    const std::optional<QByteArray> bytes = context_.compositionString();
    if (!bytes || bytes->isEmpty())
        return {};
    const std::optional<QString> text = decodeCp932(*bytes);
    const std::optional<int> caretBytes = context_.caretByteOffset();
    if (!text || !caretBytes)
        return {};
    return {*text, charactersInCp932Bytes(*text, *caretBytes)};
}

std::optional<InputMode> CompositionWriter::modeOf(QChar character)
{
    const QString c(character);
    const std::optional<QByteArray> bytes = encodeCp932(c);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    const bool sameInBothScripts = ToKatakana(c) == ToHiragana(c);
    if (bytes->size() == 1)
        return sameInBothScripts ? InputMode::HalfAlphanumeric : InputMode::HalfKatakana;
    if (sameInBothScripts)
        return InputMode::FullAlphanumeric;
    return ToHiragana(c) == c ? InputMode::Hiragana : InputMode::Katakana;
}

void CompositionWriter::pressAndRelease(int virtualKey)
{
    keys_.sendKey(virtualKey, false);
    keys_.sendKey(virtualKey, true);
    yield_.yield();
}

void CompositionWriter::WriteComposition(const QString &text)
{
    const Composition before = ReadComposition();
    const QString tail = before.text.mid(before.caret);
    for (int i = 0; i < tail.size(); ++i)
        pressAndRelease(vk::Delete);

    const InputMode saved = context_.inputMode();
    int entered = 0; // characters of text (not of the tail) entered
    const QString all = text + tail;
    for (int i = 0; i < all.size(); ++i) {
        const std::optional<InputMode> mode = modeOf(all.at(i));
        // A character code page 932 cannot hold would only arrive as "?"; it is left out.
        if (!mode)
            continue;
        context_.setInputMode(*mode);
        if (context_.setCompositionString(*encodeCp932(QString(all.at(i)))) && i < text.size())
            ++entered;
    }
    context_.setInputMode(saved);

    const Composition after = ReadComposition();
    const int lefts = after.caret - before.caret - entered;
    for (int i = 0; i < lefts; ++i)
        pressAndRelease(vk::Left);
}

} // namespace pelisato
