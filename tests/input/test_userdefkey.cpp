// SPDX-License-Identifier: MIT
#include "input/userdefkey.h"
#include "support/scratchkeyboard.h"

#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

namespace {

// Buttons passed to pushed(): 1 for a left press, KeyPress::rightButton for a right press.
constexpr int left = 1;
constexpr int right = KeyPress::rightButton;

// The keyboard with its "ﾕｰｻﾞ定義" key; the window opener counts.
struct Fixture : ScratchKeyboard
{
    int windowsOpened = 0;
    // Declared after the base members it takes, so they are built first; the last argument opens
    // the window and here only counts how often it is called.
    UserDefKey key{settings, keyboard, press, popup, output, [this] { ++windowsOpened; }};

    // Writes the bytes unchanged to UserDic.ini; in the rows below, CRLF separates entries.
    void writeDictionary(const QByteArray &bytes)
    {
        writeFile(QStringLiteral("UserDic.ini"), bytes);
    }
};

} // namespace

class TestUserDefKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // choice is the index the popup returns, -1 when it is dismissed; written lists the text the
    // output received.
    void rightPressWritesTheChosenEntry_data()
    {
        QTest::addColumn<QByteArray>("dictionary");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("written");

        QTest::newRow("second entry")
            << QByteArray("\x8E\x84\r\n\x82\xA8\x8C\xB3\x8B\x43") << 1 << QStringList{u"お元気"_s};
        QTest::newRow("entry that is a key face is written as text")
            << QByteArray("\x81\x41") << 0 << QStringList{u"、"_s};
        QTest::newRow("entry - is written as -") << QByteArray("-") << 0 << QStringList{u"-"_s};
        QTest::newRow("dismissed popup writes nothing")
            << QByteArray("a\r\nb") << -1 << QStringList{};
    }

    // A right press shows exactly one popup and writes the chosen entry as text, never as strokes,
    // even when the entry matches a key face; it opens no window.
    void rightPressWritesTheChosenEntry()
    {
        QFETCH(QByteArray, dictionary);
        QFETCH(int, choice);
        QFETCH(QStringList, written);
        Fixture f;
        f.writeDictionary(dictionary);
        f.popup.choice = choice;
        // A key pressed before left its pick: a dismissed popup must not count it as chosen.
        f.keyboard.state().PickedEntry.Strokes = u"か"_s;

        f.key.pushed(right);

        QCOMPARE(f.popup.popups, 1);
        QCOMPARE(f.output.written, written);
        QVERIFY(f.output.sent.isEmpty());
        QCOMPARE(f.windowsOpened, 0);
    }

    // The option menu still held the last key's variants; they were offered as entries.
    void emptyOrMissingDictionaryShowsNoPopup_data()
    {
        QTest::addColumn<bool>("missing");
        QTest::newRow("empty file") << false;
        QTest::newRow("missing file") << true;
    }

    // The option menu is filled with two entries and the popup would pick the second, yet with no
    // dictionary entries no popup appears and nothing is output.
    void emptyOrMissingDictionaryShowsNoPopup()
    {
        QFETCH(bool, missing);
        Fixture f;
        f.press.optionMenu().fill({u"ヵ"_s, u"が"_s});
        if (!missing)
            f.writeDictionary("");
        f.popup.choice = 1;

        f.key.pushed(right);

        QCOMPARE(f.popup.popups, 0);
        QVERIFY(f.output.nothingOutput());
    }

    // A left press opens the window and neither shows the popup nor writes anything, even with a
    // dictionary present.
    void leftPressOpensTheWindow()
    {
        Fixture f;
        f.writeDictionary("a");

        f.key.pushed(left);

        QCOMPARE(f.windowsOpened, 1);
        QCOMPARE(f.popup.popups, 0);
        QVERIFY(f.output.nothingOutput());
    }
};

QTEST_GUILESS_MAIN(TestUserDefKey)
#include "test_userdefkey.moc"
