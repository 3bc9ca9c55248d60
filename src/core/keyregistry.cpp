// SPDX-License-Identifier: MIT
#include "core/keyregistry.h"

#include "text/cp932.h"
#include "text/kanaconvert.h"

#include <optional>

namespace pelisato {

QString CodeKey(const QString &text)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString key(text.size() * 4, Qt::Uninitialized);
    QChar *out = key.data();
    const QStringView view(text);
    for (qsizetype i = 0; i < view.size(); ++i) {
        const auto code = uint16_t(Cp932Code(view.sliced(i)));
        // A surrogate pair is one character that code page 932 cannot encode.
        if (view[i].isHighSurrogate() && i + 1 < view.size() && view[i + 1].isLowSurrogate())
            ++i;
        for (int shift = 12; shift >= 0; shift -= 4)
            *out++ = QChar(digits[(code >> shift) & 0xF]);
    }
    key.truncate(out - key.constData());
    return key;
}

namespace {

// The packed code key of text, or nothing when a character of text has no code: its code key
// would be that of "?" (or of another text with "?" in the same place).
std::optional<std::u16string> packedCodeKey(QStringView text)
{
    if (!isCp932Encodable(text))
        return std::nullopt;
    // Every unit of an encodable text is a character of its own: no surrogate has a code.
    std::u16string key(size_t(text.size()), u'\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        key[size_t(i)] = char16_t(uint16_t(Cp932Code(text.sliced(i, 1))));
    return key;
}

} // namespace

void KeyRegistry::RegisterKey(const QString &text, const StrokeString &strokes, bool asText)
{
    const std::optional<std::u16string> key = packedCodeKey(text);
    if (!key || !index_.try_emplace(*key, int(table_.size())).second)
        return;
    table_.append(KeyEntry{asText, strokes, {}, {}});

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
    const auto found = index_.find(*key);
    return found == index_.end() ? -1 : found->second;
}

StrokeString KeyRegistry::strokesOf(const QString &text) const
{
    const int position = FindKeyEntry(text);
    return position < 0 ? StrokeString() : table_.at(position).Strokes;
}

} // namespace pelisato
