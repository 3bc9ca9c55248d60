// SPDX-License-Identifier: MIT
#include "core/guarded.h"
#include "core/keyboard.h"
#include "core/keykinds.h"
#include "core/programfolder.h"

#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace pelisato;
using namespace Qt::StringLiterals;

namespace {

constexpr KeyId gridKey(int index)
{
    return {KeyArray::Key, index};
}

constexpr KeyId kindButton(int kind)
{
    return {KeyArray::KeyKind, kind};
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("expected");
        QTest::newRow("root") << u"/"_s << QChar(u'/') << u"/"_s;
        QTest::newRow("sub-folder") << u"/opt/apps/soft"_s << QChar(u'/') << u"/opt/apps/soft/"_s;
        QTest::newRow("drive root") << u"C:\\"_s << QChar(u'\\') << u"C:\\"_s;
        QTest::newRow("drive sub-folder")
            << u"D:\\Apps\\Soft"_s << QChar(u'\\') << u"D:\\Apps\\Soft\\"_s;
        QTest::newRow("question mark stays") << u"/tmp/why?"_s << QChar(u'/') << u"/tmp/why?/"_s;
    }

    void programFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QChar, separator);
        QFETCH(QString, expected);
        QCOMPARE(programFolderOf(folder, separator), expected);
    }

    void startUpLabelsFixedKeys_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("face");
        QTest::newRow("right arrow") << 192 << u"→"_s << u"→"_s;
        QTest::newRow("left arrow") << 193 << u"←"_s << u"←"_s;
        QTest::newRow("up arrow") << 194 << u"↑"_s << u"↑"_s;
        QTest::newRow("down arrow") << 195 << u"↓"_s << u"↓"_s;
        QTest::newRow("back space") << 1008 << u"\b"_s << u"後退"_s;
        QTest::newRow("enter") << 1013 << u"\r"_s << u"確定／改行"_s;
        QTest::newRow("space") << 1032 << u" "_s << u"空白／変換"_s;
        QTest::newRow("delete") << 1127 << u"\x7f"_s << u"削除"_s;
        QTest::newRow("exclamation") << 1033 << u"!"_s << u"！"_s;
        QTest::newRow("at sign") << 1064 << u"@"_s << u"＠"_s;
        QTest::newRow("yen code") << 1092 << u"\\"_s << u"＼"_s;
        QTest::newRow("caret") << 1094 << u"^"_s << u"＾"_s;
        QTest::newRow("brace") << 1123 << u"{"_s << u"｛"_s;
        QTest::newRow("half-width full stop") << 1161 << u"｡"_s << u"。"_s;
        QTest::newRow("half-width corner bracket") << 1162 << u"｢"_s << u"「"_s;
        QTest::newRow("half-width comma") << 1164 << u"､"_s << u"、"_s;
    }

    void startUpLabelsFixedKeys()
    {
        QFETCH(int, index);
        QFETCH(QString, tag);
        QFETCH(QString, face);
        Keyboard keyboard;
        keyboard.Load(u"/opt/pelisato"_s);
        QCOMPARE(keyboard.keys().tag(gridKey(index)), tag);
        QCOMPARE(keyboard.keys().text(gridKey(index)), face);
    }

    void startUpState()
    {
        Keyboard keyboard;
        QSignalSpy modes(&keyboard, &Keyboard::inputModeRequested);
        keyboard.Load(u"/opt/pelisato"_s);
        const KeySet &keys = keyboard.keys();

        QCOMPARE(keyboard.state().ProgramFolder, u"/opt/pelisato/"_s);
        QCOMPARE(keyboard.pressedKind(), 4);
        for (int kind = 4; kind <= 11; ++kind)
            QCOMPARE(keys.isPressed(kindButton(kind)), kind == 4);
        QCOMPARE(modes.size(), 1);
        QCOMPARE(modes.first().first().toInt(), 4);
        QCOMPARE(keys.text(kindButton(11)), u"ｷｰﾎﾞｰﾄﾞ"_s);
        QCOMPARE(keys.tag(kindButton(5)), u"5"_s);
        QCOMPARE(keys.tag(kindButton(9)), u"4"_s);
        QCOMPARE(keys.text({KeyArray::ExKey, 0}), u"ﾞ ﾟ"_s);
        QCOMPARE(keys.text({KeyArray::ExKey, 1}), u"小"_s);
        QCOMPARE(keys.text({KeyArray::UserDef, 0}), u"ﾕｰｻﾞ\r\n定義"_s);
        QCOMPARE(keys.keyText(0), u"わ"_s);
        QCOMPARE(keys.keyText(9), u"あ"_s);
        QCOMPARE(keys.keyTag(10), u"を"_s);
        QCOMPARE(keys.keyText(49), u"お"_s);
        // The space key's Tag is found through the half-width form of the ideographic space.
        QVERIFY(keyboard.state().keys.FindKeyEntry(keys.keyTag(1032)) >= 0);
    }

    void startUpFillsEveryTable()
    {
        Keyboard keyboard;
        keyboard.Load(u"/"_s);
        const WindowState &state = keyboard.state();
        const int ka = state.keys.FindKeyEntry(u"か"_s);
        QCOMPARE(state.keys.entry(ka).VariantList, (QStringList{u"ヵ"_s, u"が"_s}));
        const int tapKa = state.keys.FindKeyEntry(u"Kか"_s);
        QCOMPARE(state.keys.entry(tapKa).CycleList.first(), u"か"_s);
        QCOMPARE(state.SymbolCatalogue.size(), 39);
        QCOMPARE(state.LayoutTable.value(9).count(u','), 49);
        keyboard.SelectKeyKind(9);
        QVERIFY(state.SymbolCatalogue.contains(keyboard.keys().keyTag(0)));
    }

    void windowHasEveryKeyOnce()
    {
        Keyboard keyboard;
        QCOMPARE(keyboard.keys().indices(KeyArray::KeyKind),
                 (QList<int>{4, 11, 5, 6, 7, 8, 10, 9}));
        QList<int> fixed = keyboard.keys().indices(KeyArray::Key);
        QCOMPARE(fixed.size(), 50 + 10 + 10 + 20 + 8);
        for (int code = 0x21; code <= 0x40; ++code)
            QVERIFY2(fixed.contains(1000 + code), qPrintable(QString::number(code, 16)));
    }

    void selectKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("sizeKey");
        QTest::newRow("katakana") << 5 << 9 << u"ア"_s << u"ア"_s << 5 << u"小"_s;
        QTest::newRow("half-width katakana tilde") << 6 << 40 << u"~"_s << u"~"_s << 6 << u"小"_s;
        QTest::newRow("half-width keeps wi") << 6 << 12 << u"ヰ"_s << u"ヰ"_s << 6 << u"小"_s;
        QTest::newRow("full-width latin") << 7 << 0 << u"Ａ"_s << u"Ａ"_s << 7 << u"大"_s;
        QTest::newRow("full-width latin blank") << 7 << 7 << QString() << QString() << 7 << u"大"_s;
        QTest::newRow("full-width latin blank tail")
            << 7 << 35 << QString() << QString() << 7 << u"大"_s;
        QTest::newRow("half-width latin blank") << 8 << 9 << QString() << QString() << 8 << u"大"_s;
        QTest::newRow("half-width latin") << 8 << 34 << u"Z"_s << u"Z"_s << 8 << u"大"_s;
        QTest::newRow("multi-tap key") << 10 << 11 << u"あ"_s << u"Kあ"_s << 4 << u"小"_s;
        QTest::newRow("pager key") << 10 << 16 << u"あ"_s << u"Pあ"_s << 4 << u"小"_s;
        QTest::newRow("phone left") << 10 << 6 << u"＜"_s << u"←"_s << 4 << u"小"_s;
        QTest::newRow("phone confirm") << 10 << 7 << u"○"_s << u"K○"_s << 4 << u"小"_s;
        QTest::newRow("phone next on the pager pad")
            << 10 << 8 << u"＞"_s << u"K→"_s << 4 << u"小"_s;
        QTest::newRow("phone title") << 10 << 0 << u"ｹｰ\r\nﾀｲ"_s << QString() << 4 << u"小"_s;
        QTest::newRow("pager title") << 10 << 5 << u"ﾎﾟｹ\r\nﾍﾞﾙ"_s << QString() << 4 << u"小"_s;
        QTest::newRow("phone blank") << 10 << 4 << QString() << QString() << 4 << u"小"_s;
        QTest::newRow("phone star") << 10 << 41 << u"＊"_s << u"K＊"_s << 4 << u"小"_s;
        QTest::newRow("keyboard help") << 11 << 0 << u"ﾍﾙﾌﾟ"_s << u"F1"_s << 4 << u"大"_s;
        QTest::newRow("keyboard blank") << 11 << 1 << QString() << QString() << 4 << u"大"_s;
        QTest::newRow("keyboard date") << 11 << 4 << u"日付\r\n時刻"_s << u"F5"_s << 4 << u"大"_s;
        QTest::newRow("keyboard half kana")
            << 11 << 7 << u" ｶﾅ\r\n変換"_s << u"F8"_s << 4 << u"大"_s;
        QTest::newRow("keyboard F10") << 11 << 9 << u" AB\r\n変換"_s << u"FA"_s << 4 << u"大"_s;
        QTest::newRow("keyboard digit") << 11 << 10 << u"１"_s << u"１"_s << 4 << u"大"_s;
        QTest::newRow("keyboard tab") << 11 << 30 << u"TAB"_s << u"TAB"_s << 4 << u"大"_s;
        QTest::newRow("keyboard caps") << 11 << 40 << u"Caps\r\nLock"_s << u"CAP"_s << 4 << u"大"_s;
        QTest::newRow("keyboard M") << 11 << 47 << u"Ｍ"_s << u"Ｍ"_s << 4 << u"大"_s;
    }

    void selectKind()
    {
        QFETCH(int, kind);
        QFETCH(int, position);
        QFETCH(QString, face);
        QFETCH(QString, tag);
        QFETCH(int, mode);
        QFETCH(QString, sizeKey);
        Keyboard keyboard;
        keyboard.Load(u"/"_s);
        QSignalSpy modes(&keyboard, &Keyboard::inputModeRequested);
        keyboard.SelectKeyKind(kind);
        QCOMPARE(keyboard.keys().keyText(position), face);
        QCOMPARE(keyboard.keys().keyTag(position), tag);
        QCOMPARE(modes.last().first().value<InputMode>(), InputMode(mode));
        QCOMPARE(keyboard.keys().text({KeyArray::ExKey, 1}), sizeKey);
        for (int other = 4; other <= 11; ++other)
            QCOMPARE(keyboard.keys().isPressed(kindButton(other)), other == kind);
    }

    void symbolBoardFieldsAreUntrimmed()
    {
        Keyboard keyboard;
        keyboard.state().LayoutTable.insert(9, u" α ,,通貨"_s);
        keyboard.SelectKeyKind(9);
        QCOMPARE(keyboard.keys().keyText(0), u" α "_s);
        QCOMPARE(keyboard.keys().keyTag(0), u" α "_s);
        QCOMPARE(keyboard.keys().keyText(1), QString());
        QCOMPARE(keyboard.keys().keyTag(2), u"通貨"_s);
        QCOMPARE(keyboard.keys().keyText(3), QString());
    }

    void selectingTheSameKindAgainKeepsItPushed()
    {
        Keyboard keyboard;
        keyboard.Load(u"/"_s);
        keyboard.SelectKeyKind(7);
        keyboard.keys().setText(gridKey(0), u"x"_s);
        keyboard.SelectKeyKind(7);
        QVERIFY(keyboard.keys().isPressed(kindButton(7)));
        QCOMPARE(keyboard.keys().keyText(0), u"Ａ"_s);
    }

    void firstSelectionWithoutStartUp()
    {
        Keyboard keyboard;
        keyboard.SelectKeyKind(8);
        QVERIFY(!keyboard.keys().isPressed(kindButton(4)));
        QVERIFY(keyboard.keys().isPressed(kindButton(8)));
        QCOMPARE(keyboard.pressedKind(), 8);
    }

    void failedStartUpStepIsLoggedAndSkipped_data()
    {
        QTest::addColumn<bool>("standardException");
        QTest::addColumn<QString>("warning");
        QTest::newRow("a standard exception logs its message")
            << true << u"pelisato: start-up step \"symbol groups\" failed: no symbols"_s;
        QTest::newRow("any other exception logs an unknown error")
            << false << u"pelisato: start-up step \"symbol groups\" failed: unknown error"_s;
    }

    // A failing step used to vanish without a trace.
    void failedStartUpStepIsLoggedAndSkipped()
    {
        QFETCH(bool, standardException);
        QFETCH(QString, warning);
        QStringList ran;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

        guarded("symbol groups", [&] {
            ran.append(u"symbol groups begun"_s);
            if (standardException)
                throw std::runtime_error("no symbols");
            throw 1;
        });
        guarded("first key kind", [&] { ran.append(u"first key kind"_s); });

        QCOMPARE(ran, (QStringList{u"symbol groups begun"_s, u"first key kind"_s}));
    }
};

QTEST_GUILESS_MAIN(TestKeyboard)
#include "test_keyboard.moc"
