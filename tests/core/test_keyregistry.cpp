// SPDX-License-Identifier: MIT
#include "core/keyregistry.h"
#include "core/stroketable.h"

#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

// Only initTestCase fills registry_, and the lookup and formsAreSeparateEntries tests read it; the
// tests that register texts themselves build their own local KeyRegistry, so registry_ is not
// changed after start-up.
class TestKeyRegistry : public QObject
{
    Q_OBJECT

    KeyRegistry registry_;

    QString strokesOf(const QString &text)
    {
        const int position = registry_.FindKeyEntry(text);
        return position < 0 ? u"<none>"_s : registry_.entry(position).Strokes;
    }

private Q_SLOTS:
    // QtTest calls initTestCase once before the first test function, so every test that reads
    // registry_ sees the whole stroke table already registered.
    void initTestCase() { registerStrokeTable(registry_); }

    void codeKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        // Each character adds four uppercase hex digits of its code, and single-byte codes are
        // padded with "00"; so "Kあ" below is "004B" followed by "82A0".
        QTest::newRow("double byte") << u"あ"_s << u"82A0"_s;
        QTest::newRow("ascii") << u"A"_s << u"0041"_s;
        QTest::newRow("half-width kana") << u"ｱ"_s << u"00B1"_s;
        QTest::newRow("two characters") << u"Kあ"_s << u"004B82A0"_s;
        // An empty text gives an empty key and not a key of zeros.
        QTest::newRow("empty") << QString() << QString();
        // A character with no code gives the same key as "?", "003F", which is why the lookup rows
        // below check that such texts do not find the entry of "?".
        QTest::newRow("unencodable counts as ?") << u"한"_s << u"003F"_s;
        // The surrogate pair of the emoji counts as one character, so three characters give twelve
        // digits and not sixteen.
        QTest::newRow("outside the BMP is one character") << u"a😀b"_s << u"0061003F0062"_s;
    }

    void codeKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QCOMPARE(CodeKey(text), key);
    }

    void strokeTableHasEveryCell()
    {
        const QList<StrokeCell> cells = strokeTable();
        // The exact count fails the test if a cell is added to or dropped from the table; the
        // checks on the first and last cells then pin the order.
        QCOMPARE(cells.size(), 272);
        QCOMPARE(cells.first().text, u"あ"_s);
        QCOMPARE(cells.last().text, u"\x7f"_s);
        QCOMPARE(cells.at(cells.size() - 1).strokes, QString(QChar(0x2E)));
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("strokes");
        QTest::newRow("hiragana") << u"あ"_s << u"A"_s;
        QTest::newRow("katakana form") << u"ア"_s << u"A"_s;
        QTest::newRow("half-width form") << u"ｱ"_s << u"A"_s;
        // A voiced half-width kana is two characters, and the whole pair maps to one two-stroke
        // entry.
        QTest::newRow("voiced half-width is two characters") << u"ｶﾞ"_s << u"GA"_s;
        QTest::newRow("capital") << u"A"_s << u"A"_s;
        // A small letter gets the shift code 0x10 in front of the strokes of its capital.
        QTest::newRow("small letter is shifted") << u"a"_s
                                                 << u"\x10"
                                                    "A"_s;
        QTest::newRow("phone key without strokes") << u"Kい"_s << QString();
        QTest::newRow("yen code 0x5C") << u"\\"_s << QString(strokeChar(0xDC));
        QTest::newRow("space via the ideographic space") << u" "_s << u" "_s;
        // The vertical bar uses the same stroke character as the yen row, with the shift code in
        // front.
        QTest::newRow("vertical bar is shifted yen") << u"｜"_s << u"\x10"_s + strokeChar(0xDC);
        QTest::newRow("wave dash") << u"～"_s << u"\x10"_s + strokeChar(0xDE);
        QTest::newRow("left arrow") << u"←"_s << u"%"_s;
        QTest::newRow("delete") << u"\x7f"_s << u"."_s;
        // Named keys such as "FA", "TAB" and "CAP" are texts of several characters that map to a
        // single stroke character.
        QTest::newRow("function key 10") << u"FA"_s << u"y"_s;
        QTest::newRow("tab") << u"TAB"_s << u"\t"_s;
        QTest::newRow("caps lock") << u"CAP"_s << u"\x14"_s;
        QTest::newRow("pager key") << u"Pわ"_s << u"0"_s;
        // Both the half-width and the mixed spelling of a small vu syllable find an entry with the
        // strokes "VA".
        QTest::newRow("half-width form of a small vu syllable") << u"ｳﾞｧ"_s << u"VA"_s;
        QTest::newRow("mixed form of a vu syllable") << u"ｳﾞァ"_s << u"VA"_s;
        QTest::newRow("kanji is not registered") << u"漢"_s << u"<none>"_s;
        QTest::newRow("empty text is not registered") << QString() << u"<none>"_s;
        QTest::newRow("question mark itself") << u"?"_s << u"\x10"_s + strokeChar(0xBF);
        // These once found the entry of "?", whose code key they share.
        QTest::newRow("unencodable BMP character") << u"한"_s << u"<none>"_s;
        QTest::newRow("emoji outside the BMP") << u"😀"_s << u"<none>"_s;
        QTest::newRow("kanji outside the BMP") << u"𠮷"_s << u"<none>"_s;
        // A lone high surrogate is not a whole character, and it must not match the entry of "?"
        // either.
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) << u"<none>"_s;
    }

    // Registering a text that has no code adds no entry at all, so it cannot take the code key
    // "003F" from a later "?"; the lookup of "?" in this otherwise empty registry gives -1.
    void unencodableTextIsNotRegistered()
    {
        KeyRegistry registry;
        registry.RegisterKey(u"😀"_s, u"X"_s);
        QCOMPARE(registry.entryCount(), 0);
        QCOMPARE(registry.FindKeyEntry(u"?"_s), -1);
    }

    void lookup()
    {
        QFETCH(QString, text);
        QFETCH(QString, strokes);
        QCOMPARE(strokesOf(text), strokes);
    }

    // The set drops any duplicate positions, so seven distinct positions for seven texts show that
    // every form and width has its own entry.
    void formsAreSeparateEntries()
    {
        const QStringList texts = {u"あ"_s, u"ア"_s, u"ｱ"_s, u"A"_s, u"a"_s, u"Ａ"_s, u"ａ"_s};
        QSet<int> positions;
        for (const QString &text : texts)
            positions.insert(registry_.FindKeyEntry(text));
        QCOMPARE(positions.size(), texts.size());
        QVERIFY(!positions.contains(-1));
    }

    // A second registration of a text that already has an entry adds nothing and keeps the strokes
    // from the first one, even when the call names another form of the same kana.
    void firstRegistrationWins()
    {
        KeyRegistry registry;
        registry.RegisterKey(u"か"_s, u"KA"_s);
        const int count = registry.entryCount();
        QCOMPARE(count, 3); // か, カ, ｶ
        registry.RegisterKey(u"カ"_s, u"XX"_s);
        QCOMPARE(registry.entryCount(), count);
        QCOMPARE(registry.entry(registry.FindKeyEntry(u"カ"_s)).Strokes, u"KA"_s);
    }

    // A single registration of "ヴぁ" creates one entry for each of the five spellings that mix
    // full-width, half-width, hiragana and katakana forms.
    void vuSyllableRegistersEveryForm()
    {
        KeyRegistry registry;
        registry.RegisterKey(u"ヴぁ"_s, u"VA"_s);
        for (const QString &form : {u"ヴぁ"_s, u"ヴァ"_s, u"ｳﾞｧ"_s, u"ｳﾞぁ"_s, u"ｳﾞァ"_s})
            QVERIFY2(registry.FindKeyEntry(form) >= 0, qPrintable(form));
        QCOMPARE(registry.entryCount(), 5);
    }
};

// The GUI-less main runs the tests with a QCoreApplication; the moc include below is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestKeyRegistry)
#include "test_keyregistry.moc"
