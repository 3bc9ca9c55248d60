#pragma once

#include "ime/romajitable.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace pelisato {

class Conversion;
class KanaKanjiConverter;

// The modifier keys held with a key.
struct KeyModifiers
{
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// The built-in input method of the text area, without a screen: it turns keys (virtual-key
// codes of the Japanese layout) into a composition in one of five modes, edits it, converts it
// whole with F6 to F10 and to kanji with Space, and commits it. Committed text leaves through
// committed(); the text area turns it into key-presses.
class InputMethod final : public QObject
{
    Q_OBJECT
public:
    // The modes (InputMode values).
    enum Mode {
        Hiragana = 4,
        Katakana = 5,
        HalfKatakana = 6,
        FullAlphanumeric = 7,
        HalfAlphanumeric = 8
    };

    // An engine converting with converter (may be null: Space then leaves the reading).
    explicit InputMethod(KanaKanjiConverter *converter = nullptr, QObject *parent = nullptr);
    ~InputMethod() override;

    // Replaces the converter (not owned); a conversion in progress goes back to its reading.
    void setConverter(KanaKanjiConverter *converter);
    KanaKanjiConverter *converter() const { return converter_; }

    // Uses table for romaji (the standard table by default); the table must outlive the engine.
    void setRomajiTable(const RomajiTable &table) { table_ = &table; }

    // The mode new keys are composed in (4 to 8); other values are ignored.
    int mode() const { return mode_; }
    void setMode(int mode);

    // Caps Lock: letters are capitals unless Shift. The Caps Lock key toggles it.
    bool capsLock() const { return capsLock_; }
    void setCapsLock(bool on) { capsLock_ = on; }

    // Handles one key press; true when the engine consumed it (the text area then sees the
    // process key), false when the key goes on to the text area. Either way the engine may have
    // committed text first.
    bool processKey(int virtualKey, KeyModifiers modifiers = {});

    // Whether anything is being composed or converted.
    bool hasComposition() const;

    // The composition as shown (a pending consonant included) and its caret in characters.
    QString compositionText() const;
    int caret() const;

    // Whether kana-kanji conversion is in progress, and its segments within compositionText().
    bool isConverting() const;
    int segmentCount() const;
    int currentSegment() const;
    int segmentStart(int index) const;
    int segmentLength(int index) const;

    // Candidates of the current segment, the chosen one, and whether the list is open (from
    // the second Space).
    QStringList candidates() const;
    int candidateIndex() const;
    bool isCandidateListOpen() const { return listOpen_; }

    // Chooses candidate index of the current segment (a click in the candidate list).
    void selectCandidate(int index);

    // Enters one character at the caret (a conversion in progress is committed first).
    void setString(const QString &character);

    // Commits everything composed or converted.
    void commit();

    // Drops the composition.
    void cancel();

Q_SIGNALS:
    // Text leaves the composition for the text area.
    void committed(const QString &text);

    // The composition, its caret, segments or candidates changed.
    void compositionChanged();

    // Space found no way to convert (no engine, or the engine failed); the reading stays.
    void conversionUnavailable();

private:
    // One character of the composition and the keys that typed it.
    struct Element
    {
        QString text;
        QString raw;               // romaji or ASCII keys typed (F9, F10)
        bool alphanumeric = false; // typed as letters, not as kana (F6 reads it as romaji)
    };

    bool processWithoutComposition(int virtualKey, KeyModifiers modifiers);
    bool processComposing(int virtualKey, KeyModifiers modifiers);
    bool processConverting(int virtualKey, KeyModifiers modifiers);
    bool typeCharacterKey(int virtualKey, KeyModifiers modifiers);
    void feedLetter(QChar letter);
    void insertKana(const QString &kana, const QString &raw);
    void insertLiteral(QChar character);
    void insertElement(const Element &element);
    void finalizePending();
    void resolvePendingOnce();
    void startConversion();
    void backToReading();
    void commitConversion();
    void convertWhole(int functionKey);
    QString kanaForm(const QString &kana) const;
    QString pendingShown() const;
    void clearComposition();
    void changed() { Q_EMIT compositionChanged(); }

    KanaKanjiConverter *converter_;
    const RomajiTable *table_;
    int mode_ = Hiragana;
    bool capsLock_ = false;
    QList<Element> elements_;
    int caret_ = 0;   // elements before the caret
    QString pending_; // romaji letters waiting for the rest of their syllable
    std::unique_ptr<Conversion> conversion_;
    QList<Element> reading_; // the composition a conversion started from
    bool listOpen_ = false;
    int lastFunctionKey_ = 0;       // F6..F10 pressed last, 0 after any other key
    int functionCycle_ = 0;         // presses of that key in a row, minus one
    QList<Element> functionSource_; // the composition before the first of those presses
};

} // namespace pelisato
