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

// The entry of text with its CycleList emptied, or nullptr when text is not registered.
KeyEntry *resetCycle(KeyRegistry &registry, const QString &text)
{
    const int position = registry.FindKeyEntry(text);
    if (position < 0)
        return nullptr;
    KeyEntry &entry = registry.registeringEntry(position);
    entry.CycleList.clear();
    return &entry;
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

    // A form that is not registered ends the call; the forms before it keep their emptied
    // lists. There is no half-width katakana form: "Kｶ" and "Pｱ" get no lists. Entries never
    // move, so each form is looked up once.
    KeyEntry *const textEntry = resetCycle(registry, text);
    KeyEntry *const katakanaEntry = textEntry ? resetCycle(registry, katakana) : nullptr;
    KeyEntry *const halfWidthEntry = katakanaEntry ? resetCycle(registry, halfWidth) : nullptr;
    if (!halfWidthEntry)
        return;

    for (const QString &element : elements) {
        textEntry->CycleList.append(element);
        if (katakana != text)
            katakanaEntry->CycleList.append(ToKatakana(element));
        if (halfWidth != text)
            halfWidthEntry->CycleList.append(ToHalfWidth(element));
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
