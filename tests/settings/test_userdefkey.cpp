#include "core/keyboard.h"
#include "input/keypress.h"
#include "input/phonepad.h"
#include "input/voicingkeys.h"
#include "settings/userdefkey.h"
#include "support/recordingoutput.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

namespace {

constexpr int left = 1;
constexpr int right = KeyPress::rightButton;

// A keyboard whose program folder is a scratch folder, its output and popup recorded.
struct Fixture
{
    QTemporaryDir dir;
    Keyboard keyboard;
    RecordingOutput output;
    ScriptedPopup popup;
    VoicingKeys voicing{keyboard.state().keys, output};
    PhonePad phonePad{keyboard, output, voicing};
    KeyPress press{keyboard, output, phonePad, popup};
    int windowsOpened = 0;
    UserDefKey key{keyboard, press, popup, output, [this] { ++windowsOpened; }};

    Fixture() { keyboard.Load(dir.path()); }

    void writeDictionary(const QByteArray &bytes)
    {
        QFile file(dir.filePath(u"UserDic.ini"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

} // namespace

class TestUserDefKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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

    void rightPressWritesTheChosenEntry()
    {
        QFETCH(QByteArray, dictionary);
        QFETCH(int, choice);
        QFETCH(QStringList, written);
        Fixture f;
        f.writeDictionary(dictionary);
        f.popup.choice = choice;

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
