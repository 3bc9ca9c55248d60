// SPDX-License-Identifier: MIT
#include "core/keyboard.h"
#include "core/keykinds.h"
#include "core/stroketable.h"
#include "input/keypress.h"
#include "input/phonepad.h"
#include "input/voicingkeys.h"
#include "support/imeoutput.h"
#include "support/recordingoutput.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;
using pelisato::test::ImeOutput;

namespace {

// A keyboard after start-up in one key kind, pressed through the whole press path into the real
// input method.
struct Pad
{
    Keyboard keyboard;
    ImeOutput output;
    ScriptedPopup popup;
    VoicingKeys voicing{keyboard.state().keys, output};
    PhonePad phonePad{keyboard, output, voicing};
    KeyPress press{keyboard, output, phonePad, popup};

    explicit Pad(int kind)
    {
        keyboard.Load(u"/"_s);
        keyboard.SelectKeyKind(kind);
    }

    // The key a press names: "#1050" is btnKey(1050); otherwise the grid key whose Tag is the
    // name (the phone pads' "Kか", "P＃", "K→" ...), else the grid key whose face it is.
    int indexOf(const QString &name) const
    {
        if (name.startsWith(u'#'))
            return name.mid(1).toInt();
        for (int i = 0; i < gridKeyCount; ++i) {
            if (keyboard.keys().keyTag(i) == name)
                return i;
        }
        for (int i = 0; i < gridKeyCount; ++i) {
            if (keyboard.keys().keyText(i) == name)
                return i;
        }
        return -1;
    }

    // Left-button presses of the named keys, in order.
    bool push(const QStringList &names)
    {
        for (const QString &name : names) {
            const int index = indexOf(name);
            if (index < 0 || keyboard.keys().keyText(index).isEmpty())
                return false;
            press.pushed(index, 1);
        }
        return true;
    }
};

} // namespace

class TestPhonePad final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("composition");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<bool>("tapComplete");

        const QString none;
        const auto row = [](const char *name, int kind, const QStringList &presses,
                            const QString &composition, const QString &committed,
                            bool tapComplete) {
            QTest::newRow(name) << kind << presses << composition << committed << tapComplete;
        };
        const int phone = PhonePads;
        const int hiragana = Hiragana;

        // The multi-tap pad.
        row("か once", phone, {u"Kか"_s}, u"か"_s, none, false);
        row("か three times", phone, {u"Kか"_s, u"Kか"_s, u"Kか"_s}, u"く"_s, none, true);
        row("か five times", phone, QStringList(5, u"Kか"_s), u"こ"_s, none, true);
        row("か six times wraps", phone, QStringList(6, u"Kか"_s), u"か"_s, none, true);
        row("あ eleven times wraps through the small kana", phone, QStringList(11, u"Kあ"_s),
            u"あ"_s, none, true);
        row("another key starts a new character", phone, {u"Kか"_s, u"Kさ"_s, u"Kさ"_s}, u"かし"_s,
            none, true);
        row("か ＞ か", phone, {u"Kか"_s, u"K→"_s, u"Kか"_s}, u"かか"_s, none, false);
        row("＃ after く", phone, {u"Kか"_s, u"Kか"_s, u"Kか"_s, u"K＃"_s}, u"き"_s, none, false);
        row("＃ after あ wraps", phone, {u"Kあ"_s, u"K＃"_s}, u"ぉ"_s, none, false);
        row("＃ after わ reaches ー", phone, {u"Kわ"_s, u"K＃"_s}, u"ー"_s, none, false);
        row("＃ on a voiced kana does nothing", phone, {u"Kか"_s, u"K＊"_s, u"K＃"_s}, u"が"_s,
            none, false);
        row("＃ with no composition", phone, {u"K＃"_s}, none, none, false);
        row("＊ voices", phone, {u"Kか"_s, u"K＊"_s}, u"が"_s, none, true);
        row("＊ twice", phone, {u"Kは"_s, u"K＊"_s, u"K＊"_s}, u"ぱ"_s, none, true);
        row("＊ makes small", phone, {u"Kや"_s, u"K＊"_s}, u"ゃ"_s, none, true);
        row("○ commits", phone, {u"Kか"_s, u"K○"_s}, none, u"か"_s, false);
        row("○ with no composition", phone, {u"K○"_s}, none, none, false);
        row("＞ with no composition types a space", phone, {u"K→"_s}, none, u"　"_s, false);

        // The pager pad.
        row("pager か once", phone, {u"Pか"_s}, u"２"_s, none, false);
        row("pager か twice", phone, {u"Pか"_s, u"Pか"_s}, u"き"_s, none, true);
        row("pager か three times starts a new digit", phone, QStringList(3, u"Pか"_s), u"き２"_s,
            none, false);
        row("pager 2 1", phone, {u"Pか"_s, u"Pあ"_s}, u"か"_s, none, true);
        row("pager 1 2", phone, {u"Pあ"_s, u"Pか"_s}, u"い"_s, none, true);
        row("pager 8 2", phone, {u"Pや"_s, u"Pか"_s}, u"（"_s, none, true);
        row("pager 9 6 gives a digit", phone, {u"Pら"_s, u"Pは"_s}, u"１"_s, none, true);
        row("か then pager わ た voices", phone, {u"Kか"_s, u"Pわ"_s, u"Pた"_s}, u"が"_s, none,
            true);
        row("は then pager わ な", phone, {u"Kは"_s, u"Pわ"_s, u"Pな"_s}, u"ぱ"_s, none, true);
        row("か then pager わ な writes the mark", phone, {u"Kか"_s, u"Pわ"_s, u"Pな"_s}, u"か゜"_s,
            none, true);
        row("pager や twice", phone, {u"Pや"_s, u"Pや"_s}, u"　"_s, none, false);
        row("pager あ は", phone, {u"Pあ"_s, u"Pは"_s}, u"ａ"_s, none, false);
        row("pager empty cell keeps the digit", phone, {u"Pま"_s, u"Pや"_s}, u"７８"_s, none, true);
        row("after an empty cell a new digit", phone, {u"Pま"_s, u"Pや"_s, u"Pか"_s}, u"７８２"_s,
            none, false);
        row("after ＊ a new digit", phone, {u"Pか"_s, u"Pか"_s, u"P＊"_s, u"Pか"_s}, u"ぎ２"_s,
            none, false);
        row("number-pad 2 then pager か", phone, {u"#1050"_s, u"Pか"_s}, u"２２"_s, none, false);
        row("pager ＃ with no composition types a space", phone, {u"P＃"_s}, none, u"　"_s, false);

        // The pair rules hold outside the phone pads.
        row("hiragana か ０ た", hiragana, {u"か"_s, u"#1048"_s, u"た"_s}, u"が"_s, none, true);
        row("hiragana は ０ な", hiragana, {u"は"_s, u"#1048"_s, u"な"_s}, u"ぱ"_s, none, true);
        row("hiragana ８ や", hiragana, {u"#1056"_s, u"や"_s}, u"　"_s, none, false);
        row("hiragana か twice does not cycle", hiragana, {u"か"_s, u"か"_s}, u"かか"_s, none,
            false);
    }

    void presses()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, presses);
        QFETCH(QString, composition);
        QFETCH(QString, committed);
        QFETCH(bool, tapComplete);

        Pad pad(kind);
        QVERIFY(pad.push(presses));
        QCOMPARE(pad.output.composition(), composition);
        QCOMPARE(pad.output.committed, committed);
        QCOMPARE(pad.keyboard.state().TapComplete, tapComplete);
        QVERIFY(!pad.output.keys().anyModifierDown());
    }

    // The pager's letter goes through the composition writer as a full-width small letter.
    void pagerLetterIsWrittenAsText()
    {
        Pad pad(PhonePads);
        QVERIFY(pad.push({u"Pあ"_s}));
        pad.output.forget();
        QVERIFY(pad.push({u"Pは"_s}));
        QCOMPARE(pad.output.written, QStringList{u"ａ"_s});
        QCOMPARE(pad.output.sentStrokes(), QList<StrokeString>{QString(QChar(0x08))});
    }

    // A command key never writes its own Tag.
    void commandKeysNeverWriteTheirTag_data()
    {
        QTest::addColumn<QString>("tag");
        for (const QString &tag : {u"K＊"_s, u"P＊"_s, u"K＃"_s, u"P＃"_s, u"K○"_s, u"K→"_s})
            QTest::newRow(qPrintable(tag)) << tag;
    }

    void commandKeysNeverWriteTheirTag()
    {
        QFETCH(QString, tag);
        for (const QString &before : {QString(), u"か"_s}) {
            Pad pad(PhonePads);
            if (!before.isEmpty())
                QVERIFY(pad.push({u"Kか"_s}));
            pad.output.forget();
            QVERIFY(pad.push({tag}));
            QVERIFY(pad.output.written.isEmpty());
            QVERIFY(!pad.output.composition().contains(tag));
        }
    }

    // The reverse step steps back the character before the caret, which the back space removes.
    void reverseStepWorksOnTheCharacterBeforeTheCaret()
    {
        Pad pad(PhonePads);
        pad.output.setComposition(u"くか"_s, 1);
        QVERIFY(pad.push({u"K＃"_s}));
        QCOMPARE(pad.output.composition(), u"きか"_s);
    }

    // Outside the phone pads ＊ and ＃ of the number pad are ordinary keys.
    void commandTestsNeedThePhoneKind()
    {
        RecordingOutput output;
        Keyboard keyboard;
        keyboard.Load(u"/"_s);
        keyboard.SelectKeyKind(Hiragana);
        VoicingKeys voicing(keyboard.state().keys, output);
        PhonePad phonePad(keyboard, output, voicing);
        output.composition = {u"か"_s, 1};
        for (const QString &tag : {u"K＊"_s, u"P＊"_s, u"K＃"_s, u"P＃"_s})
            QCOMPARE(phonePad.commandKey(tag), PhonePad::Outcome::NotMatched);
        QCOMPARE(phonePad.commandKey(u"K○"_s), PhonePad::Outcome::Output);
        QCOMPARE(phonePad.commandKey(u"K→"_s), PhonePad::Outcome::Output);
        QCOMPARE(output.sent, QList<StrokeString>());
    }
};

QTEST_GUILESS_MAIN(TestPhonePad)
#include "test_phonepad.moc"
