// SPDX-License-Identifier: MIT
#include "support/editor.h"

#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

// Each test drives an Editor from the support code, built from initial text, caret and selection
// length, either with a script of key events or with direct keyDown, keyPress and keyUp calls on
// its keys.
class TestTextAreaKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In scripts, D is a key down, P a character press and U a key up, and a C prefix marks Ctrl.
    // Records read kind|position|selected text|run text, where the kind is the run's first
    // character code, so the input method row gets 26085, the code of 日. A caret of -1 is the end
    // of the text, which is why Back Space over "abc" records position 3.
    void typingRuns_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("text");

        QTest::newRow("typed a is one record of kind 97")
            << u""_s << -1 << 0 << u"D65 P97 U65"_s << QStringList{u"97|0||a"_s} << u"a"_s;
        QTest::newRow("an auto-repeated key is one record")
            << u""_s << -1 << 0 << u"D65 P97 D65 P97 D65 P97 D65 P97 D65 P97 U65"_s
            << QStringList{u"97|0||aaaaa"_s} << u"aaaaa"_s;
        QTest::newRow("a key pressed before the first is released joins its run")
            << u""_s << -1 << 0 << u"D65 P97 D66 P98 U65 U66"_s << QStringList{u"97|0||ab"_s}
            << u"ab"_s;
        // Four Back Space presses over three characters still give one record holding all three
        // deleted characters; the fourth press, at the start, adds nothing.
        QTest::newRow("holding Back Space over abc is one kind-8 record")
            << u"abc"_s << -1 << 0 << u"D8 P8 D8 P8 D8 P8 D8 P8 U8"_s << QStringList{u"8|3||abc"_s}
            << u""_s;
        // Delete brings no character press, yet it records kind 127, not its key code 46.
        QTest::newRow("Delete before x")
            << u"x"_s << 0 << 0 << u"D46 U46"_s << QStringList{u"127|0||x"_s} << u""_s;
        QTest::newRow("a held Delete records every character it deletes")
            << u"xyz!"_s << 0 << 0 << u"D46 D46 D46 U46"_s << QStringList{u"127|0||xyz"_s}
            << u"!"_s;
        // Caret 4 with 4 selected covers "word"; the record keeps the replaced text in its third
        // field and the typed "a" in its last.
        QTest::newRow("typing over a selected word") << u"one word"_s << 4 << 4 << u"D65 P97 U65"_s
                                                     << QStringList{u"97|4|word|a"_s} << u"one a"_s;
        QTest::newRow("Enter records one line break")
            << u"ab"_s << 1 << 0 << u"D13 P13 U13"_s << QStringList{u"13|1||\\n"_s} << u"a\nb"_s;
        QTest::newRow("text the input method commits is one run")
            << u""_s << -1 << 0 << u"D229 U78 D229 D229 P26085 P26412 P35486 U13"_s
            << QStringList{u"26085|0||日本語"_s} << u"日本語"_s;
        // The left arrow closes the run before U65 arrives, so the run is recorded at that point
        // and U65 adds nothing.
        QTest::newRow("a left arrow between key-down and key-up records the run so far")
            << u""_s << -1 << 0 << u"D65 P97 D37 U65 U37"_s << QStringList{u"97|0||a"_s} << u"a"_s;
        // The Back Space breaks the typing run: typing "a" is one record and deleting it is a
        // second, kind 8 at position 1.
        QTest::newRow("Back Space inside a typing run is a record of its own")
            << u""_s << -1 << 0 << u"D65 P97 D8 P8 U65 U8"_s
            << QStringList{u"97|0||a"_s, u"8|1||a"_s} << u""_s;
        QTest::newRow("Ctrl with a letter that is no shortcut records nothing")
            << u"ab"_s << -1 << 0 << u"CD66 CP2 CU66"_s << QStringList{} << u"ab"_s;
        QTest::newRow("Back Space at the start records nothing")
            << u"ab"_s << 0 << 0 << u"D8 P8 U8"_s << QStringList{} << u"ab"_s;
    }
    void typingRuns()
    {
        QFETCH(QString, initial);
        QFETCH(int, caret);
        QFETCH(int, selected);
        QFETCH(QString, script);
        Editor editor(initial, caret, selected);
        editor.run(script);
        QTEST(editor.records(), "records");
        QTEST(editor.text.value, "text");
        // Checked after every row: the undo depth must equal the number of entries in the undo
        // list.
        QCOMPARE(editor.history.UndoDepth(), int(editor.history.UndoList().size()));
    }

    // shift is the modifier mask the row names give, 2 for Ctrl and 4 for Alt; character is the
    // control character the press would carry, for example 26 for Ctrl+Z.
    void consumedShortcutDropsItsCharacter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("character");
        QTest::newRow("Ctrl+Z with an empty history") << int('Z') << 2 << 26;
        QTest::newRow("Ctrl+Y with nothing to redo") << int('Y') << 2 << 25;
        QTest::newRow("Ctrl+A") << int('A') << 2 << 1;
        QTest::newRow("Alt+Back Space") << int(vk::Back) << 4 << 8;
    }
    // keyPress takes the character by reference and zeroes it when the shortcut took the key, so
    // nothing is typed and no history entry appears, even when the shortcut itself has nothing to
    // act on.
    void consumedShortcutDropsItsCharacter()
    {
        QFETCH(int, key);
        QFETCH(int, shift);
        QFETCH(int, character);
        Editor editor(u"ab"_s);
        editor.keys.keyDown(key, shift);
        editor.keys.keyPress(character);
        editor.keys.keyUp(key, shift);
        QCOMPARE(character, 0);
        QCOMPARE(editor.text.value, u"ab"_s);
        QVERIFY(editor.history.UndoList().isEmpty());
    }

    // Call-outs are empty function slots: a script run before any is set must neither fail nor
    // type anything.
    void callOutsRunOnlyOnceSet()
    {
        Editor editor;
        editor.run(u"CD81 SD121 D112"_s); // nothing plugged in: nothing happens
        QStringList calls;
        editor.callOuts.CopyWithQuote = [&](int item) { calls.append(u"quote %1"_s.arg(item)); };
        editor.callOuts.startRightClickTimer = [&] { calls.append(u"right click"_s); };
        editor.callOuts.ShowHelp = [&] { calls.append(u"help"_s); };
        // Calls come in script order: Ctrl+Q passes 2 to CopyWithQuote, the S-prefixed 121 gives
        // the right click, 112 gives help, and the trailing unprefixed 121 adds no call.
        editor.run(u"CD81 CP17 CU81 SD121 SU121 D112 U112 D121 U121"_s);
        QCOMPARE(calls, (QStringList{u"quote 2"_s, u"right click"_s, u"help"_s}));
        QCOMPARE(editor.text.value, QString()); // Ctrl+Q's character was dropped
    }

    void functionKeysSwitchTheModeOnlyWithNothingComposed_data()
    {
        QTest::addColumn<QString>("composition");
        QTest::addColumn<QList<InputMode>>("modes");
        QTest::addColumn<TypingRunState>("typingState");
        QTest::newRow("F8 with nothing composed sets half-width katakana")
            << u""_s << QList{InputMode::HalfKatakana} << TypingRunState::Idle;
        QTest::newRow("F8 with a composition leaves it to the input method")
            << u"かな"_s << QList<InputMode>{} << TypingRunState::Armed;
    }
    // The composition is set with its caret at its end, and F8 goes straight to keyDown; modes
    // lists the mode changes the keys asked of the output.
    void functionKeysSwitchTheModeOnlyWithNothingComposed()
    {
        QFETCH(QString, composition);
        Editor editor;
        editor.output.composition = {composition, int(composition.size())};
        int key = vk::F8;
        editor.keys.keyDown(key, 0);
        QTEST(editor.output.modes, "modes");
        // With text composed, the key is left to the input method and the typing state becomes
        // Armed; with nothing composed, F8 switches the mode and the state stays Idle.
        QTEST(editor.keys.TypingState(), "typingState");
    }

    // keyDown takes the key by reference: while F10 is held in the key state, 'A' is rewritten to
    // F10, and that key switches to half-width alphanumeric mode.
    void aKeyWhileF10IsDownBecomesF10()
    {
        Editor editor;
        editor.keyState.down.insert(vk::F10);
        int key = 'A';
        editor.keys.keyDown(key, 0);
        QCOMPARE(key, vk::F10);
        QCOMPARE(editor.output.modes, QList{InputMode::HalfAlphanumeric});
    }
};

QTEST_GUILESS_MAIN(TestTextAreaKeys)
#include "test_textareakeys.moc"
