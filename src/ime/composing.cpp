// SPDX-License-Identifier: MIT
// Keys while composing: romaji to kana, letters and signs of the Japanese layout, the Latin
// letters after a Shift-letter, and editing the composition (Back Space, Delete, the caret).
#include "ime/inputmethod.h"

#include "ime/keymap.h"
#include "platform/virtualkey.h"
#include "text/kanaconvert.h"

namespace pelisato {

namespace {

bool isCharacterKey(int virtualKey, bool shift)
{
    return letterOf(virtualKey, false) != QChar() || layoutCharacter(virtualKey, shift).has_value();
}

} // namespace

QString InputMethod::pendingShown() const
{
    return (mode_ == HalfKatakana || mode_ == HalfAlphanumeric) ? pending_ : ToFullWidth(pending_);
}

bool InputMethod::processWithoutComposition(int virtualKey, KeyModifiers modifiers)
{
    if (modifiers.ctrl || modifiers.alt)
        return false;
    if (virtualKey == vk::Space) {
        const bool wide = mode_ == Hiragana || mode_ == Katakana || mode_ == FullAlphanumeric;
        Q_EMIT committed(wide ? QStringLiteral("\u3000") : QStringLiteral(" "));
        return true;
    }
    if (!isCharacterKey(virtualKey, modifiers.shift))
        return false;
    return typeCharacterKey(virtualKey, modifiers);
}

bool InputMethod::processComposing(int virtualKey, KeyModifiers modifiers)
{
    if (modifiers.ctrl || modifiers.alt) {
        commit();
        return false;
    }
    if (isCharacterKey(virtualKey, modifiers.shift))
        return typeCharacterKey(virtualKey, modifiers);
    switch (virtualKey) {
    case vk::Space:
    case vk::Convert:
        startConversion();
        return true;
    case vk::Return:
        commit();
        return true;
    case vk::Escape:
        cancel();
        return true;
    case vk::Back:
        if (!pending_.isEmpty())
            pending_.chop(1);
        else if (caret_ > 0)
            elements_.removeAt(--caret_);
        if (elements_.isEmpty() && pending_.isEmpty())
            latin_ = false;
        changed();
        return true;
    case vk::Delete:
        finalizePending();
        if (caret_ < elements_.size())
            elements_.removeAt(caret_);
        changed();
        return true;
    case vk::Left:
    case vk::Right:
    case vk::Home:
    case vk::End:
        finalizePending();
        if (virtualKey == vk::Left)
            caret_ = qMax(0, caret_ - 1);
        else if (virtualKey == vk::Right)
            caret_ = qMin(int(elements_.size()), caret_ + 1);
        else
            caret_ = virtualKey == vk::Home ? 0 : int(elements_.size());
        changed();
        return true;
    case vk::Up:
    case vk::Down:
        return true; // nothing to choose before converting; the caret stays in the composition
    default:
        break;
    }
    if (virtualKey >= vk::F6 && virtualKey <= vk::F10) {
        convertWhole(virtualKey);
        return true;
    }
    commit();
    return false;
}

bool InputMethod::typeCharacterKey(int virtualKey, KeyModifiers modifiers)
{
    const bool kanaMode = mode_ == Hiragana || mode_ == Katakana || mode_ == HalfKatakana;
    const QChar letter = letterOf(virtualKey, modifiers.shift != capsLock_);
    if (letter != QChar()) {
        // A capital in a kana mode starts a word in Latin letters (a name, an abbreviation):
        // the letters after it stay as typed until the composition is committed or converted.
        // A capital alone keeps the mode's full width (the case keys type one so); the letters
        // after it turn the whole word to half width.
        const bool startsWord = kanaMode && letter.isUpper() && !latin_;
        if (startsWord)
            latin_ = true;
        if (kanaMode && !latin_) {
            feedLetter(letter);
        } else {
            finalizePending();
            insertLiteral(letter, kanaMode && !startsWord);
            for (int i = caret_ - 2; kanaMode && !startsWord && i >= 0; --i) {
                Element &e = elements_[i];
                if (!e.alphanumeric || ToHalfWidth(e.text) != e.raw || e.raw == e.text)
                    break;
                e.text = e.raw;
            }
        }
        changed();
        return true;
    }
    const auto character = layoutCharacter(virtualKey, modifiers.shift);
    if (!character)
        return false;
    // A sign can finish a syllable ("n'" is ん, "z/" is ・).
    if (kanaMode && !pending_.isEmpty()) {
        const QString s = pending_ + character->ascii;
        if (table().rule(s) || table().isPrefixOfLonger(s)) {
            feedLetter(character->ascii);
            changed();
            return true;
        }
    }
    finalizePending();
    if (kanaMode)
        insertElement({kanaForm(QString(character->kana)), QString(character->ascii), false});
    else if (mode_ == FullAlphanumeric)
        insertElement({QString(character->fullWidth), QString(character->ascii), true});
    else
        insertElement({QString(character->ascii), QString(character->ascii), true});
    changed();
    return true;
}

void InputMethod::feedLetter(QChar letter)
{
    QList<RomajiPiece> pieces;
    table().feed(pending_, letter, pieces);
    for (const RomajiPiece &piece : std::as_const(pieces)) {
        if (piece.literal)
            insertLiteral(piece.kana.at(0), false);
        else
            insertKana(piece.kana, piece.raw);
    }
}

void InputMethod::finalizePending()
{
    while (!pending_.isEmpty())
        resolvePendingOnce();
}

void InputMethod::resolvePendingOnce()
{
    QList<RomajiPiece> pieces;
    table().resolveOnce(pending_, pieces);
    for (const RomajiPiece &piece : std::as_const(pieces)) {
        if (piece.literal)
            insertLiteral(piece.kana.at(0), false);
        else
            insertKana(piece.kana, piece.raw);
    }
}

QString InputMethod::kanaForm(const QString &kana) const
{
    switch (mode_) {
    case Katakana:
        return ToKatakana(kana);
    case HalfKatakana:
        return ToHalfKatakana(kana);
    default:
        return kana;
    }
}

void InputMethod::insertKana(const QString &kana, const QString &raw)
{
    const QStringList text = characters(kanaForm(kana));
    for (int i = 0; i < text.size(); ++i)
        insertElement({text.at(i), i == 0 ? raw : QString(), false});
}

void InputMethod::insertLiteral(QChar character, bool asTyped)
{
    const bool half = asTyped || mode_ == HalfKatakana || mode_ == HalfAlphanumeric;
    const QString c(character);
    insertElement({half ? c : ToFullWidth(c), c, true});
}

void InputMethod::insertElement(const Element &element)
{
    elements_.insert(caret_, element);
    ++caret_;
}

} // namespace pelisato
