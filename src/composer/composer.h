// SPDX-License-Identifier: MIT
#pragma once

#include "composer/keymap.h"
#include "composer/romajitable.h"
#include "core/inputmode.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pelisato {

// The composition being typed, before any conversion: its characters with the keys that typed
// them, the caret, the romaji letters still pending and the Latin letters after a capital, in
// one input mode. Letters go through the romaji table; which key does what stays with the input
// method.
class Composer final
{
public:
    // One character (code point) of the composition and the keys that typed it.
    struct Element
    {
        QString text;
        QString raw;               // romaji or ASCII keys typed (F9, F10)
        bool alphanumeric = false; // typed as letters, not as kana (F6 reads it as romaji)
    };

    // Uses table for romaji (the standard table by default); the table must outlive the composer.
    void setRomajiTable(const RomajiTable &table) { table_ = &table; }

    // The romaji table in use.
    const RomajiTable &table() const;

    // The mode new characters are composed in.
    InputMode mode() const { return mode_; }
    void setMode(InputMode mode) { mode_ = mode; }

    // Whether nothing is composed, not even a pending letter.
    bool isEmpty() const { return elements_.isEmpty() && pending_.isEmpty(); }

    // The characters composed (pending letters left out) and how many stand before the caret.
    const QList<Element> &elements() const { return elements_; }
    int caretIndex() const { return caret_; }

    // The composition as shown, the pending letters at the caret, and the caret in characters
    // (QString indices) of that text.
    QString text() const;
    int caret() const;

    // The hiragana reading of the characters composed.
    QString reading() const { return readingOf(elements_); }

    // Types a letter: through the romaji table in a kana mode, else as it is. A capital in a
    // kana mode starts Latin letters.
    void typeLetter(QChar letter);

    // Types the character of a digit, sign or number-pad key in the form of the mode; in a kana
    // mode it may finish the pending letters' syllable instead.
    void typeCharacter(const LayoutCharacter &character);

    // Inserts element before the caret, the caret moving after it.
    void insertElement(const Element &element);

    // Turns the pending letters into what they give as they stand.
    void finalizePending();

    // Back Space: drops the last pending letter, else the character before the caret.
    void removeBeforeCaret();

    // Delete: drops the character after the caret (pending letters are finalized first by the
    // caller).
    void removeAfterCaret();

    // Puts the caret after index characters (clamped to the composition).
    void setCaretIndex(int index);

    // Replaces the characters by elements, the caret after them.
    void replaceElements(const QList<Element> &elements);

    // Ends the Latin letters: letters go through the romaji table again.
    void endLatinLetters() { latin_ = false; }

    // Drops everything composed and ends the Latin letters.
    void clear();

    // The characters (code points) of text, a surrogate pair as one.
    static QStringList characters(const QString &text);

    // The hiragana reading of elements: their text in full width, katakana as hiragana.
    static QString readingOf(const QList<Element> &elements);

private:
    void feedLetter(QChar letter);
    void resolvePendingOnce();
    void insertKana(const QString &kana, const QString &raw);
    void insertLiteral(QChar character, bool asTyped);
    QString kanaForm(const QString &kana) const;
    QString pendingShown() const;
    bool isKanaMode() const;

    const RomajiTable *table_ = nullptr; // null: the standard table
    InputMode mode_ = InputMode::Hiragana;
    QList<Element> elements_;
    int caret_ = 0;      // elements before the caret
    QString pending_;    // romaji letters waiting for the rest of their syllable
    bool latin_ = false; // a Shift-letter made the following letters Latin until commit
};

} // namespace pelisato
