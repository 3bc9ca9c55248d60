// SPDX-License-Identifier: MIT
#include "text/kanaconvert.h"

#include <array>
#include <string_view>

namespace pelisato {

namespace {

// A full-width character and its half-width form (one character, or a letter and a voicing mark).
struct WidthPair
{
    char16_t full;
    std::u16string_view half;
};

// clang-format off
// The half-width katakana of code page 932 (0xA1..0xDF) and the full-width forms they stand for,
// one row of the syllabary per line. ヰ ヱ ヮ ヵ ヶ have no half-width form and are absent.
constexpr WidthPair kKatakanaWidths[] = {
    {u'。', u"｡"}, {u'「', u"｢"}, {u'」', u"｣"}, {u'、', u"､"}, {u'・', u"･"},
    {u'ー', u"ｰ"}, {u'゛', u"ﾞ"}, {u'゜', u"ﾟ"},
    {u'ア', u"ｱ"}, {u'イ', u"ｲ"}, {u'ウ', u"ｳ"}, {u'エ', u"ｴ"}, {u'オ', u"ｵ"},
    {u'ァ', u"ｧ"}, {u'ィ', u"ｨ"}, {u'ゥ', u"ｩ"}, {u'ェ', u"ｪ"}, {u'ォ', u"ｫ"},
    {u'ヴ', u"ｳﾞ"},
    {u'カ', u"ｶ"}, {u'キ', u"ｷ"}, {u'ク', u"ｸ"}, {u'ケ', u"ｹ"}, {u'コ', u"ｺ"},
    {u'ガ', u"ｶﾞ"}, {u'ギ', u"ｷﾞ"}, {u'グ', u"ｸﾞ"}, {u'ゲ', u"ｹﾞ"}, {u'ゴ', u"ｺﾞ"},
    {u'サ', u"ｻ"}, {u'シ', u"ｼ"}, {u'ス', u"ｽ"}, {u'セ', u"ｾ"}, {u'ソ', u"ｿ"},
    {u'ザ', u"ｻﾞ"}, {u'ジ', u"ｼﾞ"}, {u'ズ', u"ｽﾞ"}, {u'ゼ', u"ｾﾞ"}, {u'ゾ', u"ｿﾞ"},
    {u'タ', u"ﾀ"}, {u'チ', u"ﾁ"}, {u'ツ', u"ﾂ"}, {u'テ', u"ﾃ"}, {u'ト', u"ﾄ"},
    {u'ダ', u"ﾀﾞ"}, {u'ヂ', u"ﾁﾞ"}, {u'ヅ', u"ﾂﾞ"}, {u'デ', u"ﾃﾞ"}, {u'ド', u"ﾄﾞ"},
    {u'ッ', u"ｯ"},
    {u'ナ', u"ﾅ"}, {u'ニ', u"ﾆ"}, {u'ヌ', u"ﾇ"}, {u'ネ', u"ﾈ"}, {u'ノ', u"ﾉ"},
    {u'ハ', u"ﾊ"}, {u'ヒ', u"ﾋ"}, {u'フ', u"ﾌ"}, {u'ヘ', u"ﾍ"}, {u'ホ', u"ﾎ"},
    {u'バ', u"ﾊﾞ"}, {u'ビ', u"ﾋﾞ"}, {u'ブ', u"ﾌﾞ"}, {u'ベ', u"ﾍﾞ"}, {u'ボ', u"ﾎﾞ"},
    {u'パ', u"ﾊﾟ"}, {u'ピ', u"ﾋﾟ"}, {u'プ', u"ﾌﾟ"}, {u'ペ', u"ﾍﾟ"}, {u'ポ', u"ﾎﾟ"},
    {u'マ', u"ﾏ"}, {u'ミ', u"ﾐ"}, {u'ム', u"ﾑ"}, {u'メ', u"ﾒ"}, {u'モ', u"ﾓ"},
    {u'ヤ', u"ﾔ"}, {u'ユ', u"ﾕ"}, {u'ヨ', u"ﾖ"},
    {u'ャ', u"ｬ"}, {u'ュ', u"ｭ"}, {u'ョ', u"ｮ"},
    {u'ラ', u"ﾗ"}, {u'リ', u"ﾘ"}, {u'ル', u"ﾙ"}, {u'レ', u"ﾚ"}, {u'ロ', u"ﾛ"},
    {u'ワ', u"ﾜ"}, {u'ヲ', u"ｦ"}, {u'ン', u"ﾝ"},
};
// clang-format on

constexpr char16_t kFullBase = 0x3000;   // the width table's full forms lie in U+3000..U+30FF
constexpr char16_t kHalfFirst = 0xFF61;  // ｡
constexpr char16_t kHalfLast = 0xFF9F;   // ﾟ
constexpr char16_t kVoiced = 0xFF9E;     // ﾞ
constexpr char16_t kSemiVoiced = 0xFF9F; // ﾟ
constexpr char16_t kAsciiFirst = 0x0021; // !
constexpr char16_t kAsciiLast = 0x007E;  // ~
constexpr char16_t kWideFirst = 0xFF01;  // ！
constexpr char16_t kWideLast = 0xFF5E;   // ～
constexpr char16_t kWideOffset = kWideFirst - kAsciiFirst;
constexpr char16_t kIdeographicSpace = 0x3000;
constexpr char16_t kWideYen = 0xFFE5;       // ￥
constexpr char16_t kBackslash = 0x005C;     // the character of code 0x5C, shown as the yen sign
constexpr char16_t kHiraganaFirst = 0x3041; // ぁ
constexpr char16_t kHiraganaLast = 0x3094;  // ゔ
constexpr char16_t kKanaOffset = 0x60;      // katakana minus hiragana
// ン: the last katakana whose hiragana code page 932 has too.
constexpr char16_t kKatakanaBothLast = 0x30F3;

// Lookup arrays derived from kKatakanaWidths, so a conversion costs one index per character.
struct WidthTables
{
    std::array<std::u16string_view, 0x100> halfOfFull{};           // by full - U+3000
    std::array<char16_t, kHalfLast - kHalfFirst + 1> fullOfHalf{}; // by half - U+FF61
    // [half letter - U+FF61][0 for ﾞ, 1 for ﾟ]: the voiced letter, or 0 where none exists.
    std::array<std::array<char16_t, 2>, kHalfLast - kHalfFirst + 1> voicedOfHalf{};
};

constexpr WidthTables buildWidthTables()
{
    WidthTables tables;
    for (const WidthPair &pair : kKatakanaWidths) {
        tables.halfOfFull[pair.full - kFullBase] = pair.half;
        const auto base = static_cast<std::size_t>(pair.half[0] - kHalfFirst);
        if (pair.half.size() == 1)
            tables.fullOfHalf[base] = pair.full;
        else
            tables.voicedOfHalf[base][pair.half[1] == kVoiced ? 0 : 1] = pair.full;
    }
    return tables;
}

constexpr WidthTables kWidthTables = buildWidthTables();

bool isHalfKatakana(char16_t c)
{
    return c >= kHalfFirst && c <= kHalfLast;
}

// Applies a one-to-one character mapping to every UTF-16 unit of text.
template <typename Map> QString mapEach(const QString &text, Map map)
{
    QString result = text;
    for (QChar &c : result)
        c = QChar(map(c.unicode()));
    return result;
}

} // namespace

QString ToKatakana(const QString &text)
{
    return mapEach(text, [](char16_t c) -> char16_t {
        if (c >= kHiraganaFirst && c <= kHiraganaLast)
            return c + kKanaOffset;
        if (c == u'ゝ' || c == u'ゞ')
            return c + kKanaOffset;
        return c;
    });
}

QString ToHiragana(const QString &text)
{
    return mapEach(text, [](char16_t c) -> char16_t {
        if (c >= kHiraganaFirst + kKanaOffset && c <= kKatakanaBothLast)
            return c - kKanaOffset;
        if (c == u'ヽ' || c == u'ヾ')
            return c - kKanaOffset;
        return c;
    });
}

QString ToHalfWidth(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 2);
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c >= kWideFirst && c <= kWideLast) {
            result.append(QChar(static_cast<char16_t>(c - kWideOffset)));
        } else if (c == kIdeographicSpace) {
            result.append(u' ');
        } else if (c == kWideYen) {
            result.append(QChar(kBackslash));
        } else if (c >= kFullBase && c < kFullBase + 0x100 &&
                   !kWidthTables.halfOfFull[c - kFullBase].empty()) {
            const std::u16string_view half = kWidthTables.halfOfFull[c - kFullBase];
            result.append(QStringView(half.data(), static_cast<qsizetype>(half.size())));
        } else {
            result.append(qc);
        }
    }
    return result;
}

QString ToFullWidth(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= kAsciiFirst && c <= kAsciiLast) {
            result.append(QChar(static_cast<char16_t>(c + kWideOffset)));
        } else if (c == u' ') {
            result.append(QChar(kIdeographicSpace));
        } else if (isHalfKatakana(c)) {
            const std::size_t index = c - kHalfFirst;
            if (i + 1 < text.size()) {
                const char16_t mark = text.at(i + 1).unicode();
                if (mark == kVoiced || mark == kSemiVoiced) {
                    const char16_t voiced =
                        kWidthTables.voicedOfHalf[index][mark == kVoiced ? 0 : 1];
                    if (voiced != 0) {
                        result.append(QChar(voiced));
                        ++i;
                        continue;
                    }
                }
            }
            result.append(QChar(kWidthTables.fullOfHalf[index]));
        } else {
            result.append(QChar(c));
        }
    }
    return result;
}

QString ToHalfKatakana(const QString &text)
{
    return ToHalfWidth(ToKatakana(text));
}

QString toUpperLatin(const QString &text)
{
    return mapEach(text, [](char16_t c) -> char16_t {
        if ((c >= u'a' && c <= u'z') || (c >= u'ａ' && c <= u'ｚ'))
            return c - (u'a' - u'A');
        return c;
    });
}

QString toLowerLatin(const QString &text)
{
    return mapEach(text, [](char16_t c) -> char16_t {
        if ((c >= u'A' && c <= u'Z') || (c >= u'Ａ' && c <= u'Ｚ'))
            return c + (u'a' - u'A');
        return c;
    });
}

QString TrimSpaces(const QString &text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == QChar(kIdeographicSpace); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace pelisato
