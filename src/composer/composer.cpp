// SPDX-License-Identifier: MIT
#include "composer/composer.h"

#include "text/kanaconvert.h"

namespace pelisato {

const RomajiTable &Composer::table() const
{
    // The standard table is built at the first letter, not while the window starts.
    return table_ ? *table_ : RomajiTable::standard();
}

bool Composer::isKanaMode() const
{
    return mode_ == InputMode::Hiragana || mode_ == InputMode::Katakana ||
           mode_ == InputMode::HalfKatakana;
}

QString Composer::pendingShown() const
{
    return (mode_ == InputMode::HalfKatakana || mode_ == InputMode::HalfAlphanumeric)
               ? pending_
               : ToFullWidth(pending_);
}

QString Composer::text() const
{
    QString text;
    for (int i = 0; i < elements_.size(); ++i) {
        if (i == caret_)
            text += pendingShown();
        text += elements_[i].text;
    }
    if (caret_ == elements_.size())
        text += pendingShown();
    return text;
}

int Composer::caret() const
{
    int units = 0;
    for (int i = 0; i < caret_; ++i)
        units += int(elements_[i].text.size());
    return units + int(pendingShown().size());
}

QStringList Composer::characters(const QString &text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            result.append(text.mid(i, 2));
            ++i;
        } else {
            result.append(QString(text.at(i)));
        }
    }
    return result;
}

QString Composer::readingOf(const QList<Element> &elements)
{
    QString text;
    for (const Element &e : elements)
        text += e.text;
    return ToHiragana(ToFullWidth(text));
}

void Composer::typeLetter(QChar letter)
{
    const bool kanaMode = isKanaMode();
    // A capital in a kana mode starts a word in Latin letters (a name, an abbreviation): the
    // letters after it stay as typed until the composition is committed or converted. A capital
    // alone keeps the mode's full width (the case keys type one so); the letters after it turn
    // the whole word to half width.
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
}

void Composer::typeCharacter(const LayoutCharacter &character)
{
    const bool kanaMode = isKanaMode();
    // A sign can finish a syllable ("n'" is ん, "z/" is ・).
    if (kanaMode && !pending_.isEmpty()) {
        const QString s = pending_ + character.ascii;
        if (table().rule(s) || table().isPrefixOfLonger(s)) {
            feedLetter(character.ascii);
            return;
        }
    }
    finalizePending();
    if (kanaMode)
        insertElement({kanaForm(QString(character.kana)), QString(character.ascii), false});
    else if (mode_ == InputMode::FullAlphanumeric)
        insertElement({QString(character.fullWidth), QString(character.ascii), true});
    else
        insertElement({QString(character.ascii), QString(character.ascii), true});
}

void Composer::feedLetter(QChar letter)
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

void Composer::finalizePending()
{
    while (!pending_.isEmpty())
        resolvePendingOnce();
}

void Composer::resolvePendingOnce()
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

QString Composer::kanaForm(const QString &kana) const
{
    switch (mode_) {
    case InputMode::Katakana:
        return ToKatakana(kana);
    case InputMode::HalfKatakana:
        return ToHalfKatakana(kana);
    default:
        return kana;
    }
}

void Composer::insertKana(const QString &kana, const QString &raw)
{
    const QStringList text = characters(kanaForm(kana));
    for (int i = 0; i < text.size(); ++i)
        insertElement({text.at(i), i == 0 ? raw : QString(), false});
}

void Composer::insertLiteral(QChar character, bool asTyped)
{
    const bool half =
        asTyped || mode_ == InputMode::HalfKatakana || mode_ == InputMode::HalfAlphanumeric;
    const QString c(character);
    insertElement({half ? c : ToFullWidth(c), c, true});
}

void Composer::insertElement(const Element &element)
{
    elements_.insert(caret_, element);
    ++caret_;
}

void Composer::removeBeforeCaret()
{
    if (!pending_.isEmpty())
        pending_.chop(1);
    else if (caret_ > 0)
        elements_.removeAt(--caret_);
    if (elements_.isEmpty() && pending_.isEmpty())
        latin_ = false;
}

void Composer::removeAfterCaret()
{
    if (caret_ < elements_.size())
        elements_.removeAt(caret_);
}

void Composer::setCaretIndex(int index)
{
    caret_ = qBound(0, index, int(elements_.size()));
}

void Composer::replaceElements(const QList<Element> &elements)
{
    elements_ = elements;
    caret_ = int(elements_.size());
}

void Composer::clear()
{
    elements_.clear();
    pending_.clear();
    caret_ = 0;
    latin_ = false;
}

} // namespace pelisato
