// SPDX-License-Identifier: MIT
#include "core/keyregistry.h"

#include "core/keytablesdata.h"
#include "text/cp932.h"
#include "text/kanaconvert.h"

#include <algorithm>
#include <optional>

namespace pelisato {

// Reserves four digits per UTF-16 unit; a surrogate pair takes two units but writes only four
// digits, so the string is cut back at the end.
QString CodeKey(const QString &text)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString key(text.size() * 4, Qt::Uninitialized);
    QChar *out = key.data();
    const QStringView view(text);
    for (qsizetype i = 0; i < view.size(); ++i) {
        // Cp932Code reads the character that starts the remaining view, and its code is narrowed
        // to 16 bits.
        const auto code = uint16_t(Cp932Code(view.sliced(i)));
        // A surrogate pair is one character that code page 932 cannot encode.
        if (view[i].isHighSurrogate() && i + 1 < view.size() && view[i + 1].isLowSurrogate())
            ++i;
        // Writes the code from its high nibble down: for "A", 0x0041 gives the digits 0, 0, 4, 1.
        for (int shift = 12; shift >= 0; shift -= 4)
            *out++ = QChar(digits[(code >> shift) & 0xF]);
    }
    // Drops the slack that surrogate pairs leave: one pair reserves eight units and writes four.
    key.truncate(out - key.constData());
    return key;
}

// Index 1065 decodes code 65 and index 200 the double-byte code 33200; the tag is the character
// and the face its full-width form, and indices below 100 give empty strings.
FixedKeyFace fixedKeyFace(int index)
{
    if (!isFixedKey(index))
        return {};
    const QString character = Cp932Char(index >= 1000 ? index - 1000 : index + 33000);
    return {character, ToFullWidth(character)};
}

namespace {

// The packed code key of text, or nothing when a character of text has no code: its code key
// would be that of "?" (or of another text with "?" in the same place).
std::optional<std::u16string> packedCodeKey(QStringView text)
{
    // An unencodable text yields nothing, so it can neither be registered nor match the entry of
    // "?".
    if (!isCp932Encodable(text))
        return std::nullopt;
    // Every unit of an encodable text is a character of its own: no surrogate has a code.
    std::u16string key(size_t(text.size()), u'\0');
    // Packs each code into one unit: "Kあ" gives 0x004B, 0x82A0, the same values as CodeKey's hex
    // digits "004B82A0".
    for (qsizetype i = 0; i < text.size(); ++i)
        key[size_t(i)] = char16_t(uint16_t(Cp932Code(text.sliced(i, 1))));
    return key;
}

// A text of written-out tables, their own units rather than a copy.
QString textOf(const KeyTablesData &tables, const KeyTextSpan &span)
{
    // No copy: the string points into tables.units, so those units must outlive it.
    return QString::fromRawData(reinterpret_cast<const QChar *>(tables.units + span.offset),
                                qsizetype(span.length));
}

std::u16string_view unitsOf(const KeyTablesData &tables, const KeyTextSpan &span)
{
    return {tables.units + span.offset, span.length};
}

} // namespace

// Registration only fills the dynamic table; written-out tables are read-only.
void KeyRegistry::RegisterKey(const QString &text, const StrokeString &strokes, bool asText)
{
    Q_ASSERT(!tables_);
    const std::optional<std::u16string> key = packedCodeKey(text);
    // The position is reserved in index_ before the entry is appended, so key and position agree;
    // a duplicate or unencodable text returns here without appending, keeping positions dense.
    if (!key || !index_.try_emplace(*key, int(table_.size())).second)
        return;
    table_.append(KeyEntry{asText, strokes, {}, {}});

    // The recursion ends because a form equal to its input is not registered again and an already
    // known code key returns early; the katakana call also registers the katakana's half-width
    // form.
    const QString katakana = ToKatakana(text);
    if (katakana != text)
        RegisterKey(katakana, strokes, asText);
    const QString halfWidth = ToHalfWidth(text);
    if (halfWidth != text)
        RegisterKey(halfWidth, strokes, asText);
}

int KeyRegistry::FindKeyEntry(const QString &text) const
{
    // A character code page 932 lacks shares its code key with "?": it has no entry of its own.
    const std::optional<std::u16string> key = packedCodeKey(text);
    if (!key)
        return -1;
    if (tables_) {
        // The written-out code keys are in order.
        const CodeKeyData *end = tables_->codeKeys + tables_->codeKeyCount;
        // Binary search that compares the packed keys as 16-bit unit sequences; it depends on the
        // written-out code keys being sorted in that same order.
        const CodeKeyData *found = std::lower_bound(
            tables_->codeKeys, end, *key, [this](const CodeKeyData &codeKey, const auto &wanted) {
                return unitsOf(*tables_, codeKey.key) < std::u16string_view(wanted);
            });
        // lower_bound finds only the first key not less than the one sought, so equality is
        // checked before its entry is returned.
        return found != end && unitsOf(*tables_, found->key) == *key ? int(found->entry) : -1;
    }
    const auto found = index_.find(*key);
    return found == index_.end() ? -1 : found->second;
}

StrokeString KeyRegistry::strokesOf(const QString &text) const
{
    const int position = FindKeyEntry(text);
    return position < 0 ? StrokeString() : strokesAt(position);
}

StrokeString KeyRegistry::strokesAt(int position) const
{
    // In dynamic mode QList::at does the bounds check; with written-out tables only the assertion
    // below does.
    if (!tables_)
        return table_.at(position).Strokes;
    Q_ASSERT(position >= 0 && size_t(position) < tables_->entryCount);
    return textOf(*tables_, tables_->entries[position].strokes);
}

int KeyRegistry::entryCount() const
{
    return tables_ ? int(tables_->entryCount) : int(table_.size());
}

KeyEntry KeyRegistry::entry(int position) const
{
    if (!tables_)
        return table_.at(position);
    Q_ASSERT(position >= 0 && size_t(position) < tables_->entryCount);
    const KeyEntryData &data = tables_->entries[position];
    // Builds a list from consecutive item spans, each a text read in place from the units.
    const auto list = [this](uint32_t first, uint32_t count) {
        QStringList texts;
        texts.reserve(count);
        for (uint32_t i = first; i < first + count; ++i)
            texts.append(textOf(*tables_, tables_->items[i]));
        return texts;
    };
    // The cycle list takes items firstItem up to firstItem plus cycleCount, and the variant list
    // the items right after it.
    return {data.asText, textOf(*tables_, data.strokes), list(data.firstItem, data.cycleCount),
            list(data.firstItem + data.cycleCount, data.variantCount)};
}

FixedKeyFace KeyRegistry::fixedFace(int index) const
{
    if (!tables_)
        return fixedKeyFace(index);
    const FixedFaceData *end = tables_->fixedFaces + tables_->fixedFaceCount;
    // The fixed faces are sorted by index; an index missing from them is decoded by fixedKeyFace,
    // so any fixed key still gets a face.
    const FixedFaceData *found = std::lower_bound(
        tables_->fixedFaces, end, index,
        [](const FixedFaceData &face, int wanted) { return int(face.index) < wanted; });
    if (found == end || int(found->index) != index)
        return fixedKeyFace(index);
    return {textOf(*tables_, found->tag), textOf(*tables_, found->face)};
}

QList<KeyEntry> KeyRegistry::keyTable() const
{
    if (!tables_)
        return table_;
    // With written-out tables the whole table is rebuilt entry by entry in position order, which
    // is their registration order.
    QList<KeyEntry> table;
    for (int position = 0; position < entryCount(); ++position)
        table.append(entry(position));
    return table;
}

std::unordered_map<std::u16string, int> KeyRegistry::codeKeys() const
{
    if (!tables_)
        return index_;
    // Rebuilds the map from the written-out code keys, each packed key copied into its own string.
    std::unordered_map<std::u16string, int> codeKeys;
    for (size_t i = 0; i < tables_->codeKeyCount; ++i) {
        const CodeKeyData &codeKey = tables_->codeKeys[i];
        codeKeys.emplace(unitsOf(*tables_, codeKey.key), int(codeKey.entry));
    }
    return codeKeys;
}

} // namespace pelisato
