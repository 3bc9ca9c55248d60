// SPDX-License-Identifier: MIT
#include "core/stroketable.h"
#include "input/strokesender.h"
#include "support/recordingkeysender.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;

// Each test builds a StrokeSender on a RecordingKeySender and a RecordingYield that share one
// EventLog, so key events and yields land in a single ordered list.
class TestStrokeSender : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void events_data();
    void events();
    void yieldsAfterEveryEvent();
    void notAKeyCodeSendsNothing_data();
    void notAKeyCodeSendsNothing();
    void typesThroughTheInputMethod();
};

// Each row pairs a stroke string from parseKeys with the key events expected, each written as a
// decimal code plus "down" or "up"; 0x10 shows up as 16 and 0xDE as 222.
void TestStrokeSender::events_data()
{
    QTest::addColumn<QString>("strokes");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("shift alone") << QString(parseKeys("0x10"))
                                 << QStringList{u"16 down"_s, u"16 up"_s};
    QTest::newRow("K A") << QString(parseKeys("K A"))
                         << QStringList{u"75 down"_s, u"75 up"_s, u"65 down"_s, u"65 up"_s};
    QTest::newRow("shift A") << QString(parseKeys("0x10 A"))
                             << QStringList{u"16 down"_s, u"65 down"_s, u"65 up"_s, u"16 up"_s};
    // Modifiers pressed before a key stay down until the string ends and are released last-in
    // first-out: 17 and 16 go down, X is pressed and released, then 16 comes up before 17.
    QTest::newRow("ctrl shift X released in reverse")
        << QString(parseKeys("0x11 0x10 X"))
        << QStringList{u"17 down"_s, u"16 down"_s, u"88 down"_s,
                       u"88 up"_s,   u"16 up"_s,   u"17 up"_s};
    // An ordinary key is pressed and released at once, but 0x15 is held like a modifier: 21 goes
    // down between the two letters and comes up only after 65.
    QTest::newRow("kana key in the middle released last")
        << QString(parseKeys("K 0x15 A")) << QStringList{u"75 down"_s, u"75 up"_s, u"21 down"_s,
                                                         u"65 down"_s, u"65 up"_s, u"21 up"_s};
    // A modifier that appears twice is pressed twice and is not released in between, so both 16
    // ups come after the last letter.
    QTest::newRow("shift twice, both releases at the end")
        << QString(parseKeys("0x10 A 0x10 B"))
        << QStringList{u"16 down"_s, u"65 down"_s, u"65 up"_s, u"16 down"_s,
                       u"66 down"_s, u"66 up"_s,   u"16 up"_s, u"16 up"_s};
    QTest::newRow("layout key above 0x80")
        << QString(parseKeys("0x10 0xDE"))
        << QStringList{u"16 down"_s, u"222 down"_s, u"222 up"_s, u"16 up"_s};
}

// The empty row must also succeed, with nothing logged.
void TestStrokeSender::events()
{
    QFETCH(QString, strokes);
    QFETCH(QStringList, events);
    EventLog log;
    RecordingKeySender keys(log);
    RecordingYield yield(log);
    StrokeSender sender(keys, yield);
    QVERIFY(sender.SendStrokes(strokes));
    QCOMPARE(log.keys(), events);
}

// Unlike keys(), entries() also holds the yields: one yield follows every down and every up, four
// of each here.
void TestStrokeSender::yieldsAfterEveryEvent()
{
    EventLog log;
    RecordingKeySender keys(log);
    RecordingYield yield(log);
    StrokeSender sender(keys, yield);
    QVERIFY(sender.SendStrokes(parseKeys("0x10 A")));
    QCOMPARE(log.entries(), (QStringList{u"16 down"_s, u"yield"_s, u"65 down"_s, u"yield"_s,
                                         u"65 up"_s, u"yield"_s, u"16 up"_s, u"yield"_s}));
}

// Each row holds one character that is not a key code, placed after valid strokes, before them, or
// outside code page 932.
void TestStrokeSender::notAKeyCodeSendsNothing_data()
{
    QTest::addColumn<QString>("strokes");
    QTest::newRow("double-byte character last") << (QString(parseKeys("0x10 K A")) + u"あ"_s);
    QTest::newRow("double-byte character first") << u"漢KA"_s;
    QTest::newRow("no code page 932 character") << u"K\U0001F600"_s;
}

void TestStrokeSender::notAKeyCodeSendsNothing()
{
    QFETCH(QString, strokes);
    EventLog log;
    RecordingKeySender keys(log);
    RecordingYield yield(log);
    StrokeSender sender(keys, yield);
    // The whole string is checked before any key goes out: false comes back with an empty log even
    // when valid strokes come before the bad character.
    QVERIFY(!sender.SendStrokes(strokes));
    QVERIFY(log.entries().isEmpty());
}

// With the InputMethod handed to the key sender, the keys compose text; strokes from two
// SendStrokes calls build one composition, so K A and then shift with 0xDE give "か～".
void TestStrokeSender::typesThroughTheInputMethod()
{
    EventLog log;
    InputMethod ime;
    RecordingKeySender keys(log, &ime);
    RecordingYield yield(log);
    StrokeSender sender(keys, yield);
    QVERIFY(sender.SendStrokes(parseKeys("K A")));
    QVERIFY(sender.SendStrokes(parseKeys("0x10 0xDE")));
    QCOMPARE(ime.compositionText(), u"か～"_s);
}

QTEST_GUILESS_MAIN(TestStrokeSender)
#include "test_strokesender.moc"
