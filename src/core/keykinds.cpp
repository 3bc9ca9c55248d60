// SPDX-License-Identifier: MIT
#include "core/keykinds.h"

#include "text/kanaconvert.h"

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

// One kind button's row: its kind number, caption, tag and grid layout; the symbol board's layout
// is null because its layout comes from the symbol groups.
struct KindRow
{
    int kind;
    const char16_t *face;
    const char16_t *tag;
    const char16_t *layout;
};

// Kinds 4 to 6 lay the syllabary out from right to left, a column per row of the syllabary;
// blank cells are U+3000 (ASCII space on the half-width Latin board).
// clang-format off
const KindRow kinds[] = {
    {4, u"かな", u"4", u"わらやまはなたさかあをりゐみひにちしきいんるゆむふぬつすくうーれゑめへねてせけえ～ろよもほのとそこお"},
    {5, u"カナ", u"5", u"ワラヤマハナタサカアヲリヰミヒニチシキインルユムフヌツスクウーレヱメヘネテセケエ～ロヨモホノトソコオ"},
    {6, u"ｶﾅ", u"6", u"ﾜﾗﾔﾏﾊﾅﾀｻｶｱｦﾘヰﾐﾋﾆﾁｼｷｲﾝﾙﾕﾑﾌﾇﾂｽｸｳｰﾚヱﾒﾍﾈﾃｾｹｴ~ﾛﾖﾓﾎﾉﾄｿｺｵ"},
    {7, u"ＡＢＣ", u"7", u"ＡＢＣＤＥＦＧ　　　ＨＩＪＫＬＭＮ　　　ＯＰＱＲＳＴＵ　　　ＶＷＸＹＺ　　　　　　　　　　　　　　　"},
    {8, u"ABC", u"8", u"ABCDEFG   HIJKLMN   OPQRSTU   VWXYZ               "},
    {9, u"記号", u"4", nullptr},
    {10, u"携帯", u"4", u"携＜○＞　鈴＜○＞　　あかさ　　あかさ　　たなは　　たなは　　まやら　　まやら　　＊わ＃　　＊わ＃　"},
    {11, u"ｷｰﾎﾞｰﾄﾞ", u"4", u"説　　　時平仮名英数１２３４５６７８９０ＱＷＥＲＴＹＵＩＯＰ⇒ＡＳＤＦＧＨＪＫＬ大ＺＸＣＶＢＮＭ　　"},
};
// clang-format on

const KindRow *findKind(int kind)
{
    // Linear search over the eight rows; a kind outside the table gives null, and the public
    // lookups below then return an empty string.
    for (const KindRow &row : kinds) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

QString text(const char16_t *chars)
{
    // A null pointer gives an empty string, which is what kind 9's missing layout yields.
    return chars ? QString::fromUtf16(chars) : QString();
}

// The keyboard-like board's function and mode keys, by the layout character they replace.
struct KeyboardCell
{
    QChar layout;
    const char16_t *face;
    const char16_t *tag;
};

// clang-format off
const KeyboardCell keyboardCells[] = {
    {u'説', u"ﾍﾙﾌﾟ", u"F1"},
    {u'時', u"日付\r\n時刻", u"F5"},
    {u'平', u"かな\r\n変換", u"F6"},
    {u'仮', u"カナ\r\n変換", u"F7"},
    {u'名', u" ｶﾅ\r\n変換", u"F8"},
    {u'英', u"ＡＢ\r\n変換", u"F9"},
    {u'数', u" AB\r\n変換", u"FA"},
    {u'⇒', u"TAB", u"TAB"},
    {u'大', u"Caps\r\nLock", u"CAP"},
};
// clang-format on

GridFace phonePadFace(int position, const QString &face)
{
    // A blank cell, already trimmed to empty, gets no face and no tag.
    if (face.isEmpty())
        return {};
    // The column within a row of ten picks the prefix; in the phone layout "あ" at position 11
    // gives "Kあ" and at position 16 gives "Pあ", and the switch then reads that face character.
    const QString tag = (position % 10 <= 4 ? u"K"_s : u"P"_s) + face;
    switch (tag.back().unicode()) {
    // The arrow and circle cells get fixed tags whatever their column: "←" without a prefix, and
    // "K○" and "K→" with "K" even in the right half.
    case u'＜':
        return {face, u"←"_s};
    case u'○':
        return {face, u"K○"_s};
    case u'＞':
        return {face, u"K→"_s};
    // The two board-name cells show a two-line caption and carry an empty tag.
    case u'携':
        return {u"ｹｰ\r\nﾀｲ"_s, {}};
    case u'鈴':
        return {u"ﾎﾟｹ\r\nﾍﾞﾙ"_s, {}};
    default:
        return {face, tag};
    }
}

// A function or mode cell is swapped for its caption and a tag such as "F1" or "TAB"; any other
// character, and an empty cell, is its own face and tag.
GridFace keyboardLikeFace(const QString &face)
{
    for (const KeyboardCell &cell : keyboardCells) {
        if (!face.isEmpty() && face.back() == cell.layout)
            return {text(cell.face), text(cell.tag)};
    }
    return {face, face};
}

} // namespace

QString kindButtonFace(int kind)
{
    const KindRow *row = findKind(kind);
    return row ? text(row->face) : QString();
}

QString kindButtonTag(int kind)
{
    const KindRow *row = findKind(kind);
    return row ? text(row->tag) : QString();
}

QString layoutString(int kind)
{
    const KindRow *row = findKind(kind);
    return row ? text(row->layout) : QString();
}

QList<GridFace> gridFaces(int kind, const QString &layout)
{
    QList<GridFace> faces;
    if (kind == SymbolBoard) {
        // The symbol board's layout is comma-separated: field i labels key i, missing fields give
        // empty keys, and fields past the fiftieth are ignored.
        const QStringList fields = layout.split(u',');
        for (int i = 0; i < gridKeyCount; ++i) {
            const QString field = fields.value(i);
            faces.append({field, field});
        }
        return faces;
    }
    // Other kinds take one character per position; mid past the end of a short layout gives an
    // empty face.
    for (int i = 0; i < gridKeyCount; ++i) {
        const QString face = TrimSpaces(layout.mid(i, 1));
        if (kind == PhonePads)
            faces.append(phonePadFace(i, face));
        else if (kind == KeyboardLike)
            faces.append(keyboardLikeFace(face));
        else
            faces.append({face, face});
    }
    return faces;
}

// Kinds 7, 8 and 11 show "大", and every other kind number shows "小".
QString sizeKeyFace(int kind)
{
    return kind == FullLatin || kind == HalfLatin || kind == KeyboardLike ? u"大"_s : u"小"_s;
}

} // namespace pelisato
