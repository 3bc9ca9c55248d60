// SPDX-License-Identifier: MIT
#include "core/phonecycles.h"

#include "core/keyregistry.h"
#include "text/kanaconvert.h"

namespace pelisato {

namespace {

using namespace Qt::StringLiterals;

// clang-format off
// The ten kana rows of the multi-tap pad, members in the order a key steps through them.
constexpr const char16_t *kMultiTapRows[] = {
    u"あ,い,う,え,お,ぁ,ぃ,ぅ,ぇ,ぉ",
    u"か,き,く,け,こ",
    u"さ,し,す,せ,そ",
    u"た,ち,つ,て,と,っ",
    u"な,に,ぬ,ね,の",
    u"は,ひ,ふ,へ,ほ",
    u"ま,み,む,め,も",
    u"や,ゆ,よ,ゃ,ゅ,ょ",
    u"ら,り,る,れ,ろ",
    u"わ,を,ん,ゎ,ー",
};

// The pager pairs: one row per key (the second digit), one column per first digit in the order
// 1 2 3 4 5 6 7 8 9 0. An empty text means the pair stands for nothing.
struct PagerRow
{
    const char16_t *key;
    const char16_t *results[10];
};

constexpr PagerRow kPagerRows[] = {
    //          1       2       3       4       5       6       7       8       9       0
    {u"Pあ", {u"あ",  u"か",  u"さ",  u"た",  u"な",  u"は",  u"ま",  u"や",  u"ら",  u"わ"}},
    {u"Pか", {u"い",  u"き",  u"し",  u"ち",  u"に",  u"ひ",  u"み",  u"（",  u"り",  u"を"}},
    {u"Pさ", {u"う",  u"く",  u"す",  u"つ",  u"ぬ",  u"ふ",  u"む",  u"ゆ",  u"る",  u"ん"}},
    {u"Pた", {u"え",  u"け",  u"せ",  u"て",  u"ね",  u"へ",  u"め",  u"）",  u"れ",  u"゛"}},
    {u"Pな", {u"お",  u"こ",  u"そ",  u"と",  u"の",  u"ほ",  u"も",  u"よ",  u"ろ",  u"゜"}},
    {u"Pは", {u"Ａ",  u"Ｆ",  u"Ｋ",  u"Ｐ",  u"Ｕ",  u"Ｚ",  u"￥",  u"＊",  u"１",  u"６"}},
    {u"Pま", {u"Ｂ",  u"Ｇ",  u"Ｌ",  u"Ｑ",  u"Ｖ",  u"？",  u"＆",  u"＃",  u"２",  u"７"}},
    {u"Pや", {u"Ｃ",  u"Ｈ",  u"Ｍ",  u"Ｒ",  u"Ｗ",  u"！",  u"",    u"",    u"３",  u"８"}},
    {u"Pら", {u"Ｄ",  u"Ｉ",  u"Ｎ",  u"Ｓ",  u"Ｘ",  u"ー",  u"",    u"",    u"４",  u"９"}},
    {u"Pわ", {u"Ｅ",  u"Ｊ",  u"Ｏ",  u"Ｔ",  u"Ｙ",  u"／",  u"",    u"",    u"５",  u"０"}},
};

// The group heads, the first digits in column order.
constexpr const char16_t *kPagerFirstDigits[] = {
    u"１", u"２", u"３", u"４", u"５", u"６", u"７", u"８", u"９", u"０",
};
// clang-format on

// Empties the CycleList of text's entry; false when text is not registered.
bool resetCycle(KeyRegistry &registry, const QString &text)
{
    const int position = registry.FindKeyEntry(text);
    if (position < 0)
        return false;
    registry.entry(position).CycleList.clear();
    return true;
}

bool appendToCycle(KeyRegistry &registry, const QString &text, const QString &element)
{
    const int position = registry.FindKeyEntry(text);
    if (position < 0)
        return false;
    registry.entry(position).CycleList.append(element);
    return true;
}

// Member j of row, the members after it cyclically, then member j again.
QStringList rotation(const QStringList &row, qsizetype j)
{
    QStringList list = row.mid(j);
    list += row.first(j);
    list.append(row.at(j));
    return list;
}

QStringList pagerList(const PagerRow &row)
{
    QStringList list;
    for (int column = 0; column < 10; ++column)
        list << QString::fromUtf16(kPagerFirstDigits[column])
             << QString::fromUtf16(row.results[column]) << QString();
    return list;
}

} // namespace

void RegisterCycle(KeyRegistry &registry, const QString &text, const QStringList &list)
{
    // A copy, because the caller may pass a CycleList of the registry that the resets below
    // would empty under the loop.
    const QStringList elements = list;
    const QString katakana = ToKatakana(text);
    const QString halfWidth = ToHalfWidth(text);

    // Every step that finds no entry ends the call; what it added so far stays. There is no
    // half-width katakana form: "Kｶ" and "Pｱ" get no lists.
    if (!resetCycle(registry, text) || !resetCycle(registry, katakana) ||
        !resetCycle(registry, halfWidth))
        return;

    for (const QString &element : elements) {
        if (!appendToCycle(registry, text, element))
            return;
        if (katakana != text && !appendToCycle(registry, katakana, ToKatakana(element)))
            return;
        if (halfWidth != text && !appendToCycle(registry, halfWidth, ToHalfWidth(element)))
            return;
    }
}

void RegisterCycle(KeyRegistry &registry, const QString &text, const QList<QStringList> &list)
{
    RegisterCycle(registry, text, list.isEmpty() ? QStringList() : list.first());
}

void registerPhoneCycles(KeyRegistry &registry)
{
    for (const char16_t *rowText : kMultiTapRows) {
        const QStringList row = QString::fromUtf16(rowText).split(u',');
        for (qsizetype j = 0; j < row.size(); ++j)
            RegisterCycle(registry, u"K"_s + row.at(j), rotation(row, j));
    }
    for (const PagerRow &row : kPagerRows)
        RegisterCycle(registry, QString::fromUtf16(row.key), pagerList(row));
}

} // namespace pelisato
