// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyentry.h"

#include <QList>
#include <QString>

#include <string>
#include <unordered_map>

namespace pelisato {

// The code key of a text, which indexes the key table: each character's code-page-932 code as
// four upper-case hex digits ("あ" gives 82A0, "A" 0041, "Kあ" 004B82A0); an unencodable
// character counts as "?" (003F).
QString CodeKey(const QString &text);

// Face and Tag of a fixed key from its index: 1000 and above stand for the character code
// index - 1000, 100 to 999 for the double-byte code index + 33000.
struct FixedKeyFace
{
    QString tag;
    QString face;
};
FixedKeyFace fixedKeyFace(int index);

// Whether index is that of a fixed key (the grid's keys are 0 to 99).
constexpr bool isFixedKey(int index)
{
    return index >= 100;
}

struct KeyTablesData;

// Every text a key can stand for, with the key strokes that type it and its cycle and variant
// lists. Registered by the start-up steps, or read in place from the tables the build wrote out
// (keytablesdata.h); read at every key press. Positions never move once given.
class KeyRegistry
{
public:
    KeyRegistry() = default;

    // The tables the build wrote out, read in place: nothing is copied, and nothing can be
    // registered into them.
    explicit KeyRegistry(const KeyTablesData &tables) : tables_(&tables) {}

    // Registers text with strokes, then its katakana and its half-width forms with the same
    // strokes. The first registration of a code key wins; a later one changes nothing, and so
    // does a text that code page 932 cannot encode.
    void RegisterKey(const QString &text, const StrokeString &strokes, bool asText = false);

    // Position of text's entry in the key table, or -1 when the text is not registered or
    // holds a character that code page 932 cannot encode.
    int FindKeyEntry(const QString &text) const;

    // The strokes registered for text, or none when the text is not registered.
    StrokeString strokesOf(const QString &text) const;

    // Number of entries; the next registration goes to this position.
    int entryCount() const;

    // The strokes of the entry at a position found by FindKeyEntry, without the rest of it.
    StrokeString strokesAt(int position) const;

    // Entry at a position found by FindKeyEntry.
    KeyEntry entry(int position) const;

    // Writable entry, for the start-up steps that fill the cycle and variant lists.
    KeyEntry &registeringEntry(int position) { return table_[position]; }

    // The tag and face of the window's fixed key index, as fixedKeyFace() gives them. The
    // written-out tables hold those of the window's keys, so that a start decodes no code.
    FixedKeyFace fixedFace(int index) const;

    // The whole key table, in registration order.
    QList<KeyEntry> keyTable() const;

    // Each registered text's code key, packed one unit per character (the character's code),
    // with its entry's position.
    std::unordered_map<std::u16string, int> codeKeys() const;

private:
    const KeyTablesData *tables_ = nullptr;
    QList<KeyEntry> table_;
    // Keyed by the packed code key: the same key as the four hex digits, made without a heap
    // allocation for the short texts of keys.
    std::unordered_map<std::u16string, int> index_;
};

} // namespace pelisato
