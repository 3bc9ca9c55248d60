// SPDX-License-Identifier: MIT
#include "core/stroketable.h"

#include "core/keyregistry.h"
#include "text/cp932.h"

#include <QStringList>

namespace pelisato {

namespace {

struct Cell
{
    const char16_t *text;
    const char *keys;
};

using namespace Qt::StringLiterals;

// Display text and keys, row by row. Rows 1-9 and the kana of row 10 are romaji; rows 10-17
// are keys of the Japanese layout (0xBA-0xC0, 0xDB-0xDE punctuation, 0x6A-0x6F number pad); row
// 18 (built below) and 19 are the phone pads' Tags; row 20 the keyboard-like board's function
// keys; row 21 the fixed keys.
// clang-format off
const Cell rows1to17[] = {
    // 1
    {u"あ", "A"}, {u"い", "I"}, {u"う", "U"}, {u"え", "E"}, {u"お", "O"},
    {u"ヴぁ", "V A"}, {u"ヴぃ", "V I"}, {u"ヴ", "V U"}, {u"ヴぇ", "V E"}, {u"ヴぉ", "V O"},
    {u"ぁ", "L A"}, {u"ぃ", "L I"}, {u"ぅ", "L U"}, {u"ぇ", "L E"}, {u"ぉ", "L O"},
    // 2
    {u"か", "K A"}, {u"き", "K I"}, {u"く", "K U"}, {u"け", "K E"}, {u"こ", "K O"},
    {u"が", "G A"}, {u"ぎ", "G I"}, {u"ぐ", "G U"}, {u"げ", "G E"}, {u"ご", "G O"},
    {u"ヵ", "L K A"}, {u"ヶ", "L K E"},
    // 3
    {u"さ", "S A"}, {u"し", "S I"}, {u"す", "S U"}, {u"せ", "S E"}, {u"そ", "S O"},
    {u"ざ", "Z A"}, {u"じ", "Z I"}, {u"ず", "Z U"}, {u"ぜ", "Z E"}, {u"ぞ", "Z O"},
    // 4
    {u"た", "T A"}, {u"ち", "T I"}, {u"つ", "T U"}, {u"て", "T E"}, {u"と", "T O"},
    {u"だ", "D A"}, {u"ぢ", "D I"}, {u"づ", "D U"}, {u"で", "D E"}, {u"ど", "D O"},
    {u"っ", "L T U"},
    // 5
    {u"な", "N A"}, {u"に", "N I"}, {u"ぬ", "N U"}, {u"ね", "N E"}, {u"の", "N O"},
    // 6
    {u"は", "H A"}, {u"ひ", "H I"}, {u"ふ", "F U"}, {u"へ", "H E"}, {u"ほ", "H O"},
    {u"ば", "B A"}, {u"び", "B I"}, {u"ぶ", "B U"}, {u"べ", "B E"}, {u"ぼ", "B O"},
    {u"ぱ", "P A"}, {u"ぴ", "P I"}, {u"ぷ", "P U"}, {u"ぺ", "P E"}, {u"ぽ", "P O"},
    // 7
    {u"ま", "M A"}, {u"み", "M I"}, {u"む", "M U"}, {u"め", "M E"}, {u"も", "M O"},
    // 8
    {u"や", "Y A"}, {u"ゐ", "W I"}, {u"ゆ", "Y U"}, {u"ゑ", "W E"}, {u"よ", "Y O"},
    {u"ゃ", "L Y A"}, {u"ゅ", "L Y U"}, {u"ょ", "L Y O"},
    // 9
    {u"ら", "R A"}, {u"り", "R I"}, {u"る", "R U"}, {u"れ", "R E"}, {u"ろ", "R O"},
    // 10
    {u"わ", "W A"}, {u"を", "W O"}, {u"ん", "N N"}, {u"ゎ", "L W A"},
    {u"、", "0xBC"}, {u"。", "0xBE"}, {u"ー", "0xBD"}, {u"～", "0x10 0xDE"},
    // 11
    {u"「", "0xDB"}, {u"」", "0xDD"}, {u"[", "0xDB"}, {u"]", "0xDD"}, {u"￥", "0xDC"},
    // 12
    {u"Ａ", "A"}, {u"Ｂ", "B"}, {u"Ｃ", "C"}, {u"Ｄ", "D"}, {u"Ｅ", "E"}, {u"Ｆ", "F"},
    {u"Ｇ", "G"}, {u"Ｈ", "H"}, {u"Ｉ", "I"}, {u"Ｊ", "J"}, {u"Ｋ", "K"}, {u"Ｌ", "L"},
    {u"Ｍ", "M"}, {u"Ｎ", "N"}, {u"Ｏ", "O"}, {u"Ｐ", "P"}, {u"Ｑ", "Q"}, {u"Ｒ", "R"},
    {u"Ｓ", "S"}, {u"Ｔ", "T"}, {u"Ｕ", "U"}, {u"Ｖ", "V"}, {u"Ｗ", "W"}, {u"Ｘ", "X"},
    {u"Ｙ", "Y"}, {u"Ｚ", "Z"},
    // 13
    {u"ａ", "0x10 A"}, {u"ｂ", "0x10 B"}, {u"ｃ", "0x10 C"}, {u"ｄ", "0x10 D"},
    {u"ｅ", "0x10 E"}, {u"ｆ", "0x10 F"}, {u"ｇ", "0x10 G"}, {u"ｈ", "0x10 H"},
    {u"ｉ", "0x10 I"}, {u"ｊ", "0x10 J"}, {u"ｋ", "0x10 K"}, {u"ｌ", "0x10 L"},
    {u"ｍ", "0x10 M"}, {u"ｎ", "0x10 N"}, {u"ｏ", "0x10 O"}, {u"ｐ", "0x10 P"},
    {u"ｑ", "0x10 Q"}, {u"ｒ", "0x10 R"}, {u"ｓ", "0x10 S"}, {u"ｔ", "0x10 T"},
    {u"ｕ", "0x10 U"}, {u"ｖ", "0x10 V"}, {u"ｗ", "0x10 W"}, {u"ｘ", "0x10 X"},
    {u"ｙ", "0x10 Y"}, {u"ｚ", "0x10 Z"},
    // 14
    {u"｜", "0x10 0xDC"}, {u"！", "0x10 1"}, {u"？", "0x10 0xBF"}, {u"（", "0x10 8"},
    {u"）", "0x10 9"}, {u"｛", "0x10 0xDB"}, {u"｝", "0x10 0xDD"}, {u"＜", "0x10 0xBC"},
    {u"＞", "0x10 0xBE"}, {u"：", "0xBA"}, {u"；", "0xBB"},
    // 15
    {u"０", "0"}, {u"１", "1"}, {u"２", "2"}, {u"３", "3"}, {u"４", "4"},
    {u"５", "5"}, {u"６", "6"}, {u"７", "7"}, {u"８", "8"}, {u"９", "9"},
    // 16
    {u"．", "0x6E"}, {u"，", "0x6C"}, {u"＋", "0x6B"}, {u"－", "0x6D"}, {u"＊", "0x6A"},
    {u"／", "0x6F"}, {u"＝", "0x10 0xBD"}, {u"＾", "0xDE"},
    // 17
    {u"＃", "0x10 3"}, {u"＄", "0x10 4"}, {u"％", "0x10 5"}, {u"＆", "0x10 6"},
    {u"＠", "0xC0"}, {u"＇", "0x10 7"}, {u"＂", "0x10 2"},
};

// Row 18 begins with the multi-tap pad's keys, then "K" with each remaining kana, without keys.
const Cell row18[] = {
    {u"Kあ", "A"}, {u"Kか", "K A"}, {u"Kさ", "S A"}, {u"Kた", "T A"}, {u"Kな", "N A"},
    {u"Kは", "H A"}, {u"Kま", "M A"}, {u"Kや", "Y A"}, {u"Kら", "R A"}, {u"K＊", ""},
    {u"Kわ", "W A"}, {u"K＃", ""},
};
const char16_t row18Keyless[] =
    u"いうえおぁぃぅぇぉきくけこしすせそちつてとっにぬねのひふへほみむめもゆよゃゅょりるれろをんゎー";

const Cell rows19to20[] = {
    // 19
    {u"Pあ", "1"}, {u"Pか", "2"}, {u"Pさ", "3"}, {u"Pた", "4"}, {u"Pな", "5"}, {u"Pは", "6"},
    {u"Pま", "7"}, {u"Pや", "8"}, {u"Pら", "9"}, {u"P＊", ""}, {u"Pわ", "0"}, {u"P＃", ""},
    // 20
    {u"F1", "0x70"}, {u"F5", "0x74"}, {u"F6", "0x75"}, {u"F7", "0x76"}, {u"F8", "0x77"},
    {u"F9", "0x78"}, {u"FA", "0x79"},
};

// Row 21: carriage return, back space, the arrows and delete.
const Cell row21[] = {
    {u"\r", "0x0D"}, {u"\b", "0x08"}, {u"←", "0x25"}, {u"↑", "0x26"}, {u"↓", "0x28"},
    {u"→", "0x27"}, {u"\x7f", "0x2E"},
};
// clang-format on

void append(QList<StrokeCell> &cells, const Cell *begin, const Cell *end)
{
    for (const Cell *cell = begin; cell != end; ++cell)
        cells.append({QString::fromUtf16(cell->text), parseKeys(cell->keys)});
}

} // namespace

QChar strokeChar(int virtualKey)
{
    const QString character = Cp932Char(virtualKey & 0xFF);
    return character.isEmpty() ? QChar() : character.front();
}

int virtualKeyOf(QChar stroke)
{
    const std::optional<QByteArray> bytes = encodeCp932(QString(stroke));
    return bytes && bytes->size() == 1 ? quint8(bytes->front()) : -1;
}

StrokeString parseKeys(const char *keys)
{
    StrokeString strokes;
    const QStringList tokens = QString::fromLatin1(keys).split(u' ', Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        if (token.startsWith(u"0x"))
            strokes.append(strokeChar(token.mid(2).toInt(nullptr, 16)));
        else
            strokes.append(token.at(0));
    }
    return strokes;
}

QList<StrokeCell> strokeTable()
{
    QList<StrokeCell> cells;
    append(cells, std::begin(rows1to17), std::end(rows1to17));
    append(cells, std::begin(row18), std::end(row18));
    for (const char16_t *kana = row18Keyless; *kana; ++kana)
        cells.append({u"K"_s + QChar(*kana), {}});
    append(cells, std::begin(rows19to20), std::end(rows19to20));
    append(cells, std::begin(row21), std::end(row21));
    return cells;
}

void registerStrokeTable(KeyRegistry &registry)
{
    for (const StrokeCell &cell : strokeTable())
        registry.RegisterKey(cell.text, cell.strokes);
    registry.RegisterKey(u"　"_s, parseKeys("0x20"));
    registry.RegisterKey(u"TAB"_s, parseKeys("0x09"));
    registry.RegisterKey(u"CAP"_s, parseKeys("0x14"));
}

} // namespace pelisato
