// SPDX-License-Identifier: MIT
#include "symbols/symbolcatalogue.h"
#include "text/cp932.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace pelisato {

class TestSymbols final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void groupsInBuildOrder_data();
    void groupsInBuildOrder();
    void totals();
    void texts_data();
    void texts();
    void codePoints_data();
    void codePoints();
    void alphabetGroupsShareTheirAccents();
    void layout();
    void lookup_data();
    void lookup();
    void everyFaceFindsItsGroup();
    void duplicateHeadKeepsFirstGroupAndBuildGoesOn();
};

void TestSymbols::groupsInBuildOrder_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("head");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // clang-format off
    QTest::newRow("Σ") << 0 << u"Σ"_s << 0 << 30 << u"Α"_s << u"￣"_s;
    QTest::newRow("ω") << 1 << u"ω"_s << 1 << 30 << u"α"_s << u"￣"_s;
    QTest::newRow("Д") << 2 << u"Д"_s << 2 << 39 << u"А"_s << u"￣"_s;
    QTest::newRow("б") << 3 << u"б"_s << 3 << 39 << u"а"_s << u"￣"_s;
    QTest::newRow("Ⅳ") << 4 << u"Ⅳ"_s << 4 << 20 << u"Ⅰ"_s << u"X"_s;
    QTest::newRow("ⅵ") << 5 << u"ⅵ"_s << 5 << 20 << u"ⅰ"_s << u"x"_s;
    QTest::newRow("零") << 6 << u"零"_s << 6 << 16 << u"零"_s << u"〇(ゼロ)"_s;
    QTest::newRow("①") << 7 << u"①"_s << 7 << 20 << u"①"_s << u"⑳"_s;
    QTest::newRow("†") << 8 << u"†"_s << 8 << 9 << u"※"_s << u"＋"_s;
    QTest::newRow("()") << 9 << u"()"_s << 9 << 27 << u"()"_s << u"⌒"_s;
    QTest::newRow("ﾞﾟ") << 10 << u"ﾞﾟ"_s << 10 << 12 << u"ﾞ"_s << u"．"_s;
    QTest::newRow("々") << 11 << u"々"_s << 11 << 9 << u"〃(同上)"_s << u"～"_s;
    QTest::newRow("〆") << 12 << u"〆"_s << 12 << 10 << u"〆(締め)"_s << u"―(クォーテーションダッシュ)"_s;
    QTest::newRow("㈱") << 13 << u"㈱"_s << 13 << 5 << u"㈱"_s << u"K.K."_s;
    QTest::newRow("㊤") << 14 << u"㊤"_s << 14 << 5 << u"㊤"_s << u"㊨"_s;
    QTest::newRow("╋") << 15 << u"╋"_s << 15 << 32 << u"─"_s << u"┸"_s;
    QTest::newRow("±") << 16 << u"±"_s << 20 << 23 << u"±(加減算)"_s << u"√(ルート)"_s;
    QTest::newRow("＝") << 17 << u"＝"_s << 21 << 29 << u"＝(等しい)"_s << u"∵(なぜならば)"_s;
    QTest::newRow("∠") << 18 << u"∠"_s << 22 << 9 << u"∠(角)"_s << u"∽(相似)"_s;
    QTest::newRow("∀") << 19 << u"∀"_s << 23 << 14 << u"∀(すべての)"_s << u"∵(なぜならば)"_s;
    QTest::newRow("Å") << 20 << u"\u212B"_s << 24 << 9 << u"℃(摂氏度)"_s << u"π(円周率)"_s;
    QTest::newRow("㎏") << 21 << u"㎏"_s << 25 << 18 << u"㎎"_s << u"KK"_s;
    QTest::newRow("㍉") << 22 << u"㍉"_s << 26 << 16 << u"㍉"_s << u"㌻"_s;
    QTest::newRow("通貨") << 23 << u"通貨"_s << 27 << 43 << u"@(単価)"_s << u"アルゲント"_s;
    QTest::newRow("☆") << 24 << u"☆"_s << 30 << 19 << u"◯"_s << u"＠"_s;
    QTest::newRow("♪") << 25 << u"♪"_s << 31 << 3 << u"♪"_s << u"♯"_s;
    QTest::newRow("♀") << 26 << u"♀"_s << 32 << 2 << u"♂"_s << u"♀"_s;
    QTest::newRow("〒") << 27 << u"〒"_s << 33 << 3 << u"〒"_s << u"http://www."_s;
    QTest::newRow("→") << 28 << u"→"_s << 34 << 13 << u"←"_s << u"<="_s;
    QTest::newRow("…") << 29 << u"…"_s << 35 << 11 << u"･"_s << u"¨"_s;
    QTest::newRow("!?") << 30 << u"!?"_s << 36 << 35 << u"!"_s << u"；"_s;
    QTest::newRow("元号") << 31 << u"元号"_s << 40 << 11 << u"平成"_s << u"M"_s;
    QTest::newRow("月") << 32 << u"月"_s << 41 << 62 << u"1月"_s << u"December"_s;
    QTest::newRow("曜日") << 33 << u"曜日"_s << 42 << 21 << u"日曜日"_s << u"SAT"_s;
    QTest::newRow("干支") << 34 << u"干支"_s << 43 << 24 << u"子"_s << u"猪"_s;
    QTest::newRow("星座") << 35 << u"星座"_s << 44 << 51 << u"牡羊座"_s << u"Pisces"_s;
    QTest::newRow("天使") << 36 << u"天使"_s << 45 << 27 << u"熾天使"_s << u"Angels"_s;
    QTest::newRow("天体") << 37 << u"天体"_s << 46 << 22 << u"太陽"_s << u"Pluto"_s;
    QTest::newRow("温度") << 38 << u"温度"_s << 47 << 37 << u"度"_s << u"Ｒｏ"_s;
    // clang-format on
}

void TestSymbols::groupsInBuildOrder()
{
    QFETCH(int, order);
    QFETCH(QString, head);
    QFETCH(int, cell);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const QList<SymbolGroup> groups = symbolGroups();
    QVERIFY(order < groups.size());
    const SymbolGroup &group = groups[order];
    QCOMPARE(group.head, head);
    QCOMPARE(group.cell, cell);
    QCOMPARE(group.texts.size(), count);
    QCOMPARE(group.texts.first(), first);
    QCOMPARE(group.texts.last(), last);
    QCOMPARE(buildSymbolCatalogue().group(head), group.texts);
}

void TestSymbols::totals()
{
    const QList<SymbolGroup> groups = symbolGroups();
    QCOMPARE(groups.size(), 39);
    int texts = 0;
    for (const SymbolGroup &group : groups) {
        QVERIFY2(group.texts.size() >= 2 && group.texts.size() <= 62, qPrintable(group.head));
        texts += group.texts.size();
    }
    QCOMPARE(texts, 825);
    QCOMPARE(buildSymbolCatalogue().size(), 39);
}

void TestSymbols::texts_data()
{
    QTest::addColumn<int>("order");
    const QList<SymbolGroup> groups = symbolGroups();
    for (int i = 0; i < groups.size(); ++i)
        QTest::newRow(qPrintable(groups[i].head)) << i;
}

void TestSymbols::texts()
{
    // Every text reaches the text area through code page 932 and must come back unchanged,
    // so a look-alike code point (U+301C for U+FF5E ...) is a fault even where iconv maps it.
    QFETCH(int, order);
    const SymbolGroup group = symbolGroups().at(order);
    QSet<QString> seen;
    for (const QString &text : std::as_const(group.texts)) {
        QVERIFY(!text.isEmpty());
        QVERIFY2(!text.contains(u'\t') && !text.contains(u'\r') && !text.contains(u'\n'),
                 qPrintable(text));
        QVERIFY2(!seen.contains(text), qPrintable(text));
        seen.insert(text);
        const std::optional<QByteArray> bytes = encodeCp932(text);
        QVERIFY2(bytes.has_value(), qPrintable(text));
        QCOMPARE(decodeCp932(*bytes).value_or(QString()), text);
    }
    const std::optional<QByteArray> head = encodeCp932(group.head);
    QVERIFY(head.has_value());
    QCOMPARE(decodeCp932(*head).value_or(QString()), group.head);
}

void TestSymbols::codePoints_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::newRow("grave accent") << u"Σ"_s << 24 << QString(QChar(0x0060));
    QTest::newRow("two quotation marks") << u"()"_s << 17 << QString(2, QChar(0x0022));
    QTest::newRow("double quotation marks (米)")
        << u"()"_s << 19 << (QString(QChar(0x201C)) + QChar(0x201D) + u"(米)"_s);
    QTest::newRow("negation sign in brackets") << u"()"_s << 25 << QString(QChar(0xFFE2));
    QTest::newRow("reverse solidus with explanation")
        << u"通貨"_s << 2 << (QChar(0x005C) + u"(日本円、人民元)"_s);
    QTest::newRow("reverse solidus alone") << u"!?"_s << 3 << QString(QChar(0x005C));
    QTest::newRow("wave dash") << u"々"_s << 8 << QString(QChar(0xFF5E));
    QTest::newRow("full-width wave dash in signs") << u"!?"_s << 26 << QString(QChar(0xFF5E));
    QTest::newRow("full-width minus") << u"〆"_s << 8 << (QChar(0xFF0D) + u"(全角マイナス)"_s);
    QTest::newRow("quotation dash")
        << u"〆"_s << 9 << (QChar(0x2015) + u"(クォーテーションダッシュ)"_s);
    QTest::newRow("parallel") << u"∠"_s << 4 << (QChar(0x2225) + u"(平行)"_s);
    QTest::newRow("negation") << u"＝"_s << 23 << (QChar(0xFFE2) + u"(否定)"_s);
    QTest::newRow("cent") << u"通貨"_s << 15 << (QChar(0xFFE0) + u"(米ほか補助)"_s);
    QTest::newRow("pound") << u"通貨"_s << 17 << (QChar(0xFFE1) + u"(英)"_s);
    QTest::newRow("Greek delta") << u"∀"_s << 4 << (QChar(0x0394) + u"(対称差(Xor))"_s);
    QTest::newRow("n-ary summation") << u"∀"_s << 5 << (QChar(0x2211) + u"(直和集合／総和)"_s);
    QTest::newRow("angstrom sign")
        << QString(QChar(0x212B)) << 2 << (QChar(0x212B) + u"(オングストローム)"_s);
    QTest::newRow("full-width yen in currencies") << u"通貨"_s << 3 << QString(QChar(0xFFE5));
    QTest::newRow("full-width reverse solidus") << u"通貨"_s << 9 << QString(QChar(0xFF3C));
}

void TestSymbols::codePoints()
{
    QFETCH(QString, head);
    QFETCH(int, index);
    QFETCH(QString, text);

    const QStringList group = buildSymbolCatalogue().group(head);
    QVERIFY(index < group.size());
    QCOMPARE(group.at(index), text);
}

void TestSymbols::alphabetGroupsShareTheirAccents()
{
    const SymbolCatalogue catalogue = buildSymbolCatalogue();
    const QStringList tail = catalogue.group(u"Σ"_s).mid(24);
    QCOMPARE(tail.size(), 6);
    for (const QString &head : {u"ω"_s, u"Д"_s, u"б"_s})
        QCOMPARE(catalogue.group(head).sliced(catalogue.group(head).size() - 6), tail);
}

void TestSymbols::layout()
{
    const QString expected = u"Σ,ω,Д,б,Ⅳ,ⅵ,零,①,†,(),ﾞﾟ,々,〆,㈱,㊤,╋,,,,,±,＝,∠,∀,\u212B,㎏,㍉,"
                             u"通貨,,,☆,♪,♀,〒,→,…,!?,,,,"
                             u"元号,月,曜日,干支,星座,天使,天体,温度,,"_s;
    const QString layout = symbolBoardLayout();
    QCOMPARE(layout, expected);

    const QStringList faces = layout.split(u',');
    QCOMPARE(faces.size(), kSymbolBoardCells);
    const QSet<int> blank{16, 17, 18, 19, 28, 29, 37, 38, 39, 48, 49};
    const SymbolCatalogue catalogue = buildSymbolCatalogue();
    for (int cell = 0; cell < kSymbolBoardCells; ++cell)
        QCOMPARE(faces[cell].isEmpty(), blank.contains(cell));
    for (const SymbolGroup &group : symbolGroups())
        QCOMPARE(faces.at(group.cell), group.head);
}

void TestSymbols::lookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("female sign") << u"♀"_s << true << QStringList{u"♂"_s, u"♀"_s};
    QTest::newRow("not a head") << u"通"_s << false << QStringList();
    QTest::newRow("empty face") << QString() << false << QStringList();
    QTest::newRow("head with a blank") << u"月 "_s << false << QStringList();
    QTest::newRow("letter case not significant")
        << u"σ"_s << true << buildSymbolCatalogue().group(u"Σ"_s);
}

void TestSymbols::lookup()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QStringList, texts);

    const SymbolCatalogue catalogue = buildSymbolCatalogue();
    QCOMPARE(catalogue.contains(text), found);
    QCOMPARE(catalogue.group(text), texts);
}

void TestSymbols::everyFaceFindsItsGroup()
{
    const SymbolCatalogue catalogue = buildSymbolCatalogue();
    int faces = 0;
    for (const QString &face : symbolBoardLayout().split(u',')) {
        if (face.isEmpty())
            continue;
        ++faces;
        QVERIFY2(!catalogue.group(face).isEmpty(), qPrintable(face));
    }
    QCOMPARE(faces, 39);
}

void TestSymbols::duplicateHeadKeepsFirstGroupAndBuildGoesOn()
{
    const SymbolCatalogue catalogue = buildSymbolCatalogue({
        {u"A"_s, 0, {u"1"_s, u"2"_s}},
        {u"a"_s, 1, {u"3"_s, u"4"_s}},
        {u"B"_s, 2, {u"5"_s, u"6"_s}},
    });
    QCOMPARE(catalogue.size(), 2);
    QCOMPARE(catalogue.group(u"a"_s), (QStringList{u"1"_s, u"2"_s}));
    QCOMPARE(catalogue.group(u"B"_s), (QStringList{u"5"_s, u"6"_s}));
}

} // namespace pelisato

QTEST_GUILESS_MAIN(pelisato::TestSymbols)
#include "test_symbols.moc"
