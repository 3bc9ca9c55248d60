// SPDX-License-Identifier: MIT
#include "core/keyboard.h"
#include "core/keytablesdata.h"
#include "core/windowlayout.h"
#include "text/cp932.h"

#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

// The key tables the program reads come from the build, written out by registering them as a
// start would; a key press must find in them exactly what registering them gives.
class TestKeyTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The lower bound keeps the test from passing when both tables are empty; after that the
    // count, the key table and the code-key map must all be equal.
    void builtInTablesHoldWhatRegisteringGives()
    {
        const KeyRegistry registered = Keyboard::buildKeyTables();
        const KeyRegistry builtIn = builtInKeyTables();

        QVERIFY(registered.entryCount() > 600);
        QCOMPARE(builtIn.entryCount(), registered.entryCount());
        QCOMPARE(builtIn.keyTable(), registered.keyTable());
        QVERIFY(builtIn.codeKeys() == registered.codeKeys());
    }

    // Each stored code key is walked one char16_t code at a time, and Cp932Char turns each code
    // back into a character; the rebuilt text must then find the same position and strokes in the
    // built-in table as in a freshly registered one.
    void everyRegisteredTextIsFoundAtItsEntry()
    {
        const KeyRegistry registered = Keyboard::buildKeyTables();
        const KeyRegistry builtIn = builtInKeyTables();
        for (const auto &[codeKey, position] : registered.codeKeys()) {
            QString text;
            for (const char16_t code : codeKey)
                text += Cp932Char(code);
            QCOMPARE(builtIn.FindKeyEntry(text), position);
            QCOMPARE(builtIn.strokesOf(text), registered.strokesOf(text));
        }
    }

    // Only window keys of the Key array with an index of 100 or more have fixed faces; the
    // built-in face must be non-empty and must match fixedKeyFace in both tag and face.
    void builtInTablesHoldTheFixedKeysFaces()
    {
        const KeyRegistry builtIn = builtInKeyTables();
        int doubleByte = 0;
        for (const KeyPlace &key : windowKeys()) {
            if (key.id.array != KeyArray::Key || key.id.index < 100)
                continue;
            const FixedKeyFace face = builtIn.fixedFace(key.id.index);
            QVERIFY(!face.tag.isEmpty());
            QCOMPARE(face.tag, fixedKeyFace(key.id.index).tag);
            QCOMPARE(face.face, fixedKeyFace(key.id.index).face);
            // Indexes below 1000 count as double-byte faces, and exactly four such keys are
            // expected.
            doubleByte += key.id.index < 1000;
        }
        QCOMPARE(doubleByte, 4); // the arrows
        QCOMPARE(builtIn.fixedFace(195).face, u"↓"_s);
    }

    void textsNotRegisteredAreNotFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a kanji") << u"漢"_s;
        QTest::newRow("outside code page 932") << u"😀"_s;
        QTest::newRow("empty") << QString();
        // Eight kana form a text longer than any registered text, so a lookup by length alone must
        // still miss.
        QTest::newRow("a text longer than any") << u"ああああああああ"_s;
    }

    // The built-in and the freshly registered tables must agree on each miss, and both must give
    // -1.
    void textsNotRegisteredAreNotFound()
    {
        QFETCH(QString, text);
        QCOMPARE(builtInKeyTables().FindKeyEntry(text),
                 Keyboard::buildKeyTables().FindKeyEntry(text));
        QCOMPARE(builtInKeyTables().FindKeyEntry(text), -1);
    }
};

QTEST_GUILESS_MAIN(TestKeyTables)
#include "test_keytables.moc"
