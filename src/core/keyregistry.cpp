// SPDX-License-Identifier: MIT
#include "core/keyregistry.h"

#include "text/cp932.h"
#include "text/kanaconvert.h"

namespace pelisato {

QString CodeKey(const QString &text)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    // Written in place: start-up makes a key for every text it registers or looks up.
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

void KeyRegistry::RegisterKey(const QString &text, const StrokeString &strokes, bool asText)
{
    // Its code key would be that of "?" (or of another text with "?" in the same place).
    if (!isCp932Encodable(text))
        return;
    const QString key = CodeKey(text);
    if (index_.contains(key))
        return;
    index_.insert(key, int(table_.size()));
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
    if (!isCp932Encodable(text))
        return -1;
    return index_.value(CodeKey(text), -1);
}

StrokeString KeyRegistry::strokesOf(const QString &text) const
{
    const int position = FindKeyEntry(text);
    return position < 0 ? StrokeString() : table_.at(position).Strokes;
}

} // namespace pelisato
