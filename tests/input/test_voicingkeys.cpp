// SPDX-License-Identifier: MIT
#include "core/keyboard.h"
#include "core/keyregistry.h"
#include "core/stroketable.h"
#include "input/voicingkeys.h"
#include "support/imeoutput.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;
using pelisato::test::ImeOutput;

// The voicing and size operations against the real key tables and the real input method: the
// composition before and after, and the strokes that were sent.
class TestVoicingKeys final : public QObject
{
    Q_OBJECT

private:
    // Loaded once in initTestCase from "/" and shared by the tests that use the real tables, which
    // read its key registry through state().keys.
    Keyboard keyboard_;

    // Runs code on composition before (caret at the end) in mode; returns the composition.
    struct Run
    {
        QString after;
        QList<StrokeString> sent;
        QStringList written;
    };
    // A fresh ImeOutput per call keeps rows from affecting one another; the mode is set on its
    // engine before the composition is placed.
    Run run(const QString &before, InputMode mode, int code, int caret = -1)
    {
        ImeOutput output;
        output.engine().setMode(mode);
        output.setComposition(before, caret);
        VoicingKeys voicing(keyboard_.state().keys, output);
        voicing.run(code);
        return {output.composition(), output.sentStrokes(), output.written};
    }

    // The key strokes of a blank-separated key list, "" for none.
    static StrokeString keys(const QByteArray &list) { return parseKeys(list.constData()); }

private Q_SLOTS:
    void initTestCase() { keyboard_.Load(u"/"_s); }

    // Each table row expands into three test rows, one per code, named by the character and the
    // code, for example "か code 0".
    void ringWalk_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QByteArray>("sent"); // keys sent, "" when nothing is sent

        struct Row
        {
            const char16_t *before;
            const char16_t *after[3];
            const char *sent[3];
        };
        // Before, then code 0 ("ﾞ ﾟ"), code 1 ("小"/"大") and code 2 (the phone pad's star).
        const Row rows[] = {
            {u"か", {u"が", u"ヵ", u"が"}, {"0x08 G A", "0x08 L K A", "0x08 G A"}},
            {u"が", {u"か", u"ヵ", u"か"}, {"0x08 K A", "0x08 L K A", "0x08 K A"}},
            {u"は", {u"ば", u"は", u"ば"}, {"0x08 B A", "0x08 H A", "0x08 B A"}},
            {u"ば", {u"ぱ", u"ば", u"ぱ"}, {"0x08 P A", "0x08 B A", "0x08 P A"}},
            {u"ぱ", {u"は", u"ぱ", u"は"}, {"0x08 H A", "0x08 P A", "0x08 H A"}},
            {u"あ", {u"ヴぁ", u"ぁ", u"ぁ"}, {"0x08 V A", "0x08 L A", "0x08 L A"}},
            {u"ぁ", {u"ヴぁ", u"あ", u"あ"}, {"0x08 V A", "0x08 A", "0x08 A"}},
            {u"う", {u"ヴ", u"ぅ", u"ぅ"}, {"0x08 V U", "0x08 L U", "0x08 L U"}},
            {u"ぅ", {u"ヴ", u"う", u"ヴ"}, {"0x08 V U", "0x08 U", "0x08 V U"}},
            {u"つ", {u"づ", u"っ", u"っ"}, {"0x08 D U", "0x08 L T U", "0x08 L T U"}},
            {u"っ", {u"づ", u"つ", u"づ"}, {"0x08 D U", "0x08 T U", "0x08 D U"}},
            {u"や", {u"や", u"ゃ", u"ゃ"}, {"", "0x08 L Y A", "0x08 L Y A"}},
            {u"ａ", {u"ａ", u"Ａ", u"Ａ"}, {"", "0x08 0x10 A", "0x08 0x10 A"}},
            {u"な", {u"な", u"な", u"な"}, {"", "", ""}},
        };
        // Every non-empty sent string begins with 0x08, a back space erasing the target, followed
        // by the keys that type the replacement; an empty string means the composition was left
        // alone, as for な.
        for (const Row &row : rows) {
            // Code 2 walks a ring that mixes voicing and size: つ goes to っ and っ to づ, while か and
            // が simply swap because the star never reaches ヵ.
            for (int code = 0; code < 3; ++code) {
                const QString before = QString::fromUtf16(row.before);
                QTest::addRow("%s code %d", qPrintable(before), code)
                    << before << code << QString::fromUtf16(row.after[code])
                    << QByteArray(row.sent[code]);
            }
        }
    }

    // Every row of the voicing table in hiragana mode, the character last in the composition.
    void ringWalk()
    {
        QFETCH(QString, before);
        QFETCH(int, code);
        QFETCH(QString, after);
        QFETCH(QByteArray, sent);

        // Sends are joined before comparing, so these rows check the total keys, not how they were
        // split into sends; halfWidthTargetSendsTwoBackSpaces checks the split.
        const Run result = run(before, InputMode::Hiragana, code);
        QCOMPARE(result.after, after);
        const StrokeString expected = keys(sent);
        QCOMPARE(result.sent.join(QString()), expected);
    }

    // Each row carries its own mode; the two extra rows use code 3 on a letter followed by ０,
    // which gives the voiced form in the letter's own script.
    void ringWalkInOtherScripts_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<InputMode>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("after");

        struct Row
        {
            const char16_t *before;
            InputMode mode;
            const char16_t *after[3];
        };
        // Before and its mode, then code 0 ("ﾞ ﾟ"), code 1 ("小") and code 2 (star). The rows
        // from ウ on once did nothing: their katakana and half-width rings ran into hiragana or
        // into a dead end.
        const Row rows[] = {
            {u"ア", InputMode::Katakana, {u"ヴァ", u"ァ", u"ァ"}},
            {u"ァ", InputMode::Katakana, {u"ヴァ", u"ア", u"ア"}},
            {u"カ", InputMode::Katakana, {u"ガ", u"ヵ", u"ガ"}},
            {u"ハ", InputMode::Katakana, {u"バ", u"ハ", u"バ"}},
            {u"ｶ", InputMode::HalfKatakana, {u"ｶﾞ", u"ヵ", u"ｶﾞ"}},
            {u"ﾊ", InputMode::HalfKatakana, {u"ﾊﾞ", u"ﾊ", u"ﾊﾞ"}},
            {u"ﾂ", InputMode::HalfKatakana, {u"ﾂﾞ", u"ｯ", u"ｯ"}},
            {u"ウ", InputMode::Katakana, {u"ヴ", u"ゥ", u"ゥ"}},
            {u"ゥ", InputMode::Katakana, {u"ヴ", u"ウ", u"ヴ"}},
            {u"ｱ", InputMode::HalfKatakana, {u"ｳﾞｧ", u"ｧ", u"ｧ"}},
            {u"ｧ", InputMode::HalfKatakana, {u"ｳﾞｧ", u"ｱ", u"ｱ"}},
            {u"ｲ", InputMode::HalfKatakana, {u"ｳﾞｨ", u"ｨ", u"ｨ"}},
            {u"ｳ", InputMode::HalfKatakana, {u"ｳﾞ", u"ｩ", u"ｩ"}},
            {u"ｩ", InputMode::HalfKatakana, {u"ｳﾞ", u"ｳ", u"ｳﾞ"}},
            {u"ｳﾞ", InputMode::HalfKatakana, {u"ｳ", u"ｩ", u"ｳ"}},
            {u"ｴ", InputMode::HalfKatakana, {u"ｳﾞｪ", u"ｪ", u"ｪ"}},
            {u"ｵ", InputMode::HalfKatakana, {u"ｳﾞｫ", u"ｫ", u"ｫ"}},
            {u"ﾜ", InputMode::HalfKatakana, {u"ﾜ", u"ヮ", u"ヮ"}},
        };
        // Half-width voicing adds a second character, so ｶ becomes ｶﾞ and ｳﾞ is itself a
        // two-character start that code 0 takes back to ｳ and code 1 to ｩ.
        for (const Row &row : rows) {
            for (int code = 0; code < 3; ++code) {
                const QString before = QString::fromUtf16(row.before);
                QTest::addRow("%s code %d", qPrintable(before), code)
                    << before << row.mode << code << QString::fromUtf16(row.after[code]);
            }
        }
        QTest::newRow("voiced ｳ０") << u"ｳ０"_s << InputMode::HalfKatakana << 3 << u"ｳﾞ"_s;
        QTest::newRow("voiced ウ０") << u"ウ０"_s << InputMode::Katakana << 3 << u"ヴ"_s;
    }

    // A katakana or half-width letter walks the ring of its hiragana form and stays in its
    // script; a member without a half-width form (ヵ, ヮ) is typed full width.
    void ringWalkInOtherScripts()
    {
        QFETCH(QString, before);
        QFETCH(InputMode, mode);
        QFETCH(int, code);
        QFETCH(QString, after);

        QCOMPARE(run(before, mode, code).after, after);
    }

    void secondSizePressComesBack_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<InputMode>("mode");
        QTest::newRow("ウ") << u"ウ"_s << InputMode::Katakana;
        QTest::newRow("ｱ") << u"ｱ"_s << InputMode::HalfKatakana;
        QTest::newRow("ｵ") << u"ｵ"_s << InputMode::HalfKatakana;
    }

    // Two SmallLarge presses must restore the starting letter: the first must change it and the
    // second must bring it back, for katakana ウ and half-width ｱ and ｵ.
    void secondSizePressComesBack()
    {
        QFETCH(QString, before);
        QFETCH(InputMode, mode);
        ImeOutput output;
        output.engine().setMode(mode);
        output.setComposition(before);
        VoicingKeys voicing(keyboard_.state().keys, output);
        voicing.run(VoicingKeys::SmallLarge);
        QVERIFY(output.composition() != before);
        voicing.run(VoicingKeys::SmallLarge);
        QCOMPARE(output.composition(), before);
    }

    // caret is an index into the composition, -1 for its end; these rows fix which characters form
    // the target and how size maps onto letter case.
    void targetAndCase_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<InputMode>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("after");

        // With caret 1 in "かは", the target is か, the character before the caret, and the は after
        // it is untouched.
        QTest::newRow("character before a caret inside the composition")
            << u"かは"_s << 1 << InputMode::Hiragana << 0 << u"がは"_s;
        // A half-width letter with its sound mark is one target of two characters, so code 0 turns
        // ｶﾞ back into ｶ.
        QTest::newRow("half-width sound mark: two characters replaced")
            << u"ｶﾞ"_s << -1 << InputMode::HalfKatakana << 0 << u"ｶ"_s;
        QTest::newRow("half-width katakana keeps its script through ヵ")
            << u"ｶ"_s << -1 << InputMode::HalfKatakana << 2 << u"ｶﾞ"_s;
        QTest::newRow("katakana keeps its script through ヵ")
            << u"カ"_s << -1 << InputMode::Katakana << 2 << u"ガ"_s;
        QTest::newRow("katakana small") << u"カ"_s << -1 << InputMode::Katakana << 1 << u"ヵ"_s;
        // Code 1 turns a capital small here, and in ringWalk turns ａ into Ａ, so it swaps case
        // either way; code 2 takes a small letter to its capital.
        QTest::newRow("capital to small letter")
            << u"Ａ"_s << -1 << InputMode::FullAlphanumeric << 1 << u"ａ"_s;
        QTest::newRow("half-width capital to small letter")
            << u"A"_s << -1 << InputMode::HalfAlphanumeric << 1 << u"a"_s;
        QTest::newRow("half-width small to capital letter")
            << u"a"_s << -1 << InputMode::HalfAlphanumeric << 2 << u"A"_s;
        // Caret 0 leaves no character before it, 漢 has no table entry, and a lone ﾞ is a whole
        // target with no ring step; each of these leaves the composition as it was.
        QTest::newRow("caret at the start") << u"か"_s << 0 << InputMode::Hiragana << 0 << u"か"_s;
        QTest::newRow("unregistered character")
            << u"漢"_s << -1 << InputMode::Hiragana << 0 << u"漢"_s;
        QTest::newRow("sound mark alone: the whole composition is the target")
            << u"ﾞ"_s << -1 << InputMode::HalfKatakana << 0 << u"ﾞ"_s;
    }

    void targetAndCase()
    {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(InputMode, mode);
        QFETCH(int, code);
        QFETCH(QString, after);

        QCOMPARE(run(before, mode, code, caret).after, after);
    }

    // The target ｶﾞ is two characters, so the single send holds two back spaces before K A.
    void halfWidthTargetSendsTwoBackSpaces()
    {
        const Run result = run(u"ｶﾞ"_s, InputMode::HalfKatakana, 0);
        QCOMPARE(result.sent, QList<StrokeString>{keys("0x08 0x08 K A")});
    }

    // Codes 3 and 4 act on a letter followed by ０, asking for its voiced or semi-voiced form: the
    // pair becomes that variant; if the letter's ring has none, the mark is written as text after
    // the letter; a letter with no variants or no entry leaves the composition as it was, and ０
    // alone becomes the bare mark.
    void pagerMarks_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("written");

        QTest::newRow("voiced か０") << u"か０"_s << 3 << u"が"_s << QStringList();
        // ヴぁ is on あ's ring for code 0 but is not taken as its voiced form, so あ stays and ゛ is
        // written after it.
        QTest::newRow("voiced あ０: ヴぁ is excluded, the mark is written")
            << u"あ０"_s << 3 << u"あ゛"_s << QStringList{u"゛"_s};
        QTest::newRow("voiced う０") << u"う０"_s << 3 << u"ヴ"_s << QStringList();
        // The voiced walk passes over the small っ on つ's ring and stops at づ.
        QTest::newRow("voiced つ０ skips the small っ")
            << u"つ０"_s << 3 << u"づ"_s << QStringList();
        QTest::newRow("semi-voiced は０") << u"は０"_s << 4 << u"ぱ"_s << QStringList();
        QTest::newRow("semi-voiced か０: none, the mark is written")
            << u"か０"_s << 4 << u"か゜"_s << QStringList{u"゜"_s};
        QTest::newRow("voiced ０ alone") << u"０"_s << 3 << u"゛"_s << QStringList{u"゛"_s};
        QTest::newRow("semi-voiced ０ alone") << u"０"_s << 4 << u"゜"_s << QStringList{u"゜"_s};
        QTest::newRow("voiced after な: no variants, the ０ stays")
            << u"な０"_s << 3 << u"な０"_s << QStringList();
        QTest::newRow("voiced after a kanji: no entry, the ０ stays")
            << u"漢０"_s << 3 << u"漢０"_s << QStringList();
    }

    void pagerMarks()
    {
        QFETCH(QString, before);
        QFETCH(int, code);
        QFETCH(QString, after);
        QFETCH(QStringList, written);

        const Run result = run(before, InputMode::Hiragana, code);
        QCOMPARE(result.after, after);
        QCOMPARE(result.written, written);
    }

    void noCompositionDoesNothing_data()
    {
        // Covers codes 0 through 4, every code the other tests use.
        QTest::addColumn<int>("code");
        for (int code = 0; code <= 4; ++code)
            QTest::addRow("code %d", code) << code;
    }

    // Without a composition a back space would reach the text area and delete committed text.
    void noCompositionDoesNothing()
    {
        QFETCH(int, code);
        ImeOutput output;
        VoicingKeys voicing(keyboard_.state().keys, output);
        voicing.run(code);
        QVERIFY(output.keys().events.isEmpty());
        QVERIFY(output.written.isEmpty());
        QCOMPARE(output.composition(), QString());
    }

    void ringWithoutTheTargetEndsWithoutOutput()
    {
        // か leads into a loop き → く → き that never returns to か; さ → し → さ is a sound ring.
        KeyRegistry registry;
        // A back space entry mapping 0x08 to itself is registered first; every replacement sent in
        // the ringWalk rows begins with 0x08.
        registry.RegisterKey(QString(QChar(0x08)), QString(QChar(0x08)));
        // Registers the text with its strokes, then sets the entry's VariantList to a single next
        // member, so each ring link is built by hand.
        const auto add = [&](const QString &text, const char *strokes, const QString &next) {
            registry.RegisterKey(text, parseKeys(strokes));
            registry.registeringEntry(registry.FindKeyEntry(text)).VariantList = {next};
        };
        add(u"か"_s, "K A", u"き"_s);
        add(u"き"_s, "K I", u"く"_s);
        add(u"く"_s, "K U", u"き"_s);
        add(u"さ"_s, "S A", u"し"_s);
        add(u"し"_s, "S I", u"さ"_s);

        // From か, PhoneStar follows き, く, き and never returns to か, so the walk stops and か stays;
        // from さ the ring closes, and さ becomes し.
        for (const auto &[before, after] :
             {std::pair{u"か"_s, u"か"_s}, std::pair{u"さ"_s, u"し"_s}}) {
            ImeOutput output;
            output.setComposition(before);
            VoicingKeys voicing(registry, output);
            voicing.run(VoicingKeys::PhoneStar);
            QCOMPARE(output.composition(), after);
        }
    }
};

QTEST_GUILESS_MAIN(TestVoicingKeys)
#include "test_voicingkeys.moc"
