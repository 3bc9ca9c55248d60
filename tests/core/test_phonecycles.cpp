// SPDX-License-Identifier: MIT
#include "core/keyregistry.h"
#include "core/phonecycles.h"
#include "core/stroketable.h"
#include "core/variants.h"

#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

namespace {

// A non-empty marker lets a test tell an unregistered key from a registered key whose CycleList is
// empty.
const QStringList kNotRegistered{u"<not registered>"_s};

QStringList cycleOf(const KeyRegistry &registry, const QString &text)
{
    const int position = registry.FindKeyEntry(text);
    return position < 0 ? kNotRegistered : registry.entry(position).CycleList;
}

// Splits "か き く" into its texts; "_" stands for the empty text.
QStringList texts(const QString &blankSeparated)
{
    // SkipEmptyParts drops the empty items that repeated blanks would make, so "_" is the only way
    // to write an empty text in these lists.
    QStringList list = blankSeparated.split(u' ', Qt::SkipEmptyParts);
    for (QString &text : list) {
        if (text == u"_")
            text.clear();
    }
    return list;
}

// The ten full-width digits head the ten pager groups in key order, 1 to 9 and then 0.
const QStringList kFirstDigits = texts(u"１ ２ ３ ４ ５ ６ ７ ８ ９ ０"_s);

} // namespace

class TestPhoneCycles final : public QObject
{
    Q_OBJECT

    // Filled as start-up fills it: stroke table, then variants, then phone-pad cycles.
    KeyRegistry registry_;

private Q_SLOTS:
    void initTestCase();
    void multiTapLists_data();
    void multiTapLists();
    void everyRowMemberCyclesThroughItsRow_data();
    void everyRowMemberCyclesThroughItsRow();
    void pagerLists_data();
    void pagerLists();
    void pagerPositionsCountFromOne();
    void pagerDigitsWithoutResultGiveEmptyTexts();
    void keysWithoutLists_data();
    void keysWithoutLists();
    void listHoldingAListIsTheInnerList();
    void unregisteredTextEndsOnlyThatCall();
    void registeringAgainReplacesTheLists();
};

// RegisterCycle only fills entries that are already registered (see
// unregisteredTextEndsOnlyThatCall), so the stroke table has to be registered before the phone-pad
// cycles.
void TestPhoneCycles::initTestCase()
{
    registerStrokeTable(registry_);
    registerStartupVariants(registry_);
    registerPhoneCycles(registry_);
}

void TestPhoneCycles::multiTapLists_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("cycle");

    // Ten row members followed by the first one again make eleven texts.
    QTest::newRow("Kあ: ten members and あ again")
        << u"Kあ"_s << texts(u"あ い う え お ぁ ぃ ぅ ぇ ぉ あ"_s);
    QTest::newRow("Kぉ wraps to the row's start")
        << u"Kぉ"_s << texts(u"ぉ あ い う え お ぁ ぃ ぅ ぇ ぉ"_s);
    QTest::newRow("Kか") << u"Kか"_s << texts(u"か き く け こ か"_s);
    QTest::newRow("Kく") << u"Kく"_s << texts(u"く け こ か き く"_s);
    QTest::newRow("Kこ, the row's last member") << u"Kこ"_s << texts(u"こ か き く け こ"_s);
    QTest::newRow("Kっ") << u"Kっ"_s << texts(u"っ た ち つ て と っ"_s);
    QTest::newRow("Kょ") << u"Kょ"_s << texts(u"ょ や ゆ よ ゃ ゅ ょ"_s);
    QTest::newRow("Kー") << u"Kー"_s << texts(u"ー わ を ん ゎ ー"_s);
    // A katakana tag gets the same rotation spelled in katakana.
    QTest::newRow("Kカ, the katakana form") << u"Kカ"_s << texts(u"カ キ ク ケ コ カ"_s);
    QTest::newRow("Kン") << u"Kン"_s << texts(u"ン ヮ ー ワ ヲ ン"_s);
    // ァ stands sixth in the あ row, so starting from it puts the five small forms ahead of the five
    // large ones.
    QTest::newRow("Kァ") << u"Kァ"_s << texts(u"ァ ィ ゥ ェ ォ ア イ ウ エ オ ァ"_s);
    // Only the half-width tag for ー has a list; its inner members stay as the full-width hiragana
    // of the わ row, and only its two ends are ｰ.
    QTest::newRow("Kｰ, the one half-width form") << u"Kｰ"_s << texts(u"ｰ わ を ん ゎ ｰ"_s);
}

void TestPhoneCycles::multiTapLists()
{
    QFETCH(QString, key);
    QFETCH(QStringList, cycle);
    QCOMPARE(cycleOf(registry_, key), cycle);
}

void TestPhoneCycles::everyRowMemberCyclesThroughItsRow_data()
{
    QTest::addColumn<QStringList>("row");

    QTest::newRow("あ") << texts(u"あ い う え お ぁ ぃ ぅ ぇ ぉ"_s);
    QTest::newRow("か") << texts(u"か き く け こ"_s);
    QTest::newRow("さ") << texts(u"さ し す せ そ"_s);
    QTest::newRow("た") << texts(u"た ち つ て と っ"_s);
    QTest::newRow("な") << texts(u"な に ぬ ね の"_s);
    QTest::newRow("は") << texts(u"は ひ ふ へ ほ"_s);
    QTest::newRow("ま") << texts(u"ま み む め も"_s);
    QTest::newRow("や") << texts(u"や ゆ よ ゃ ゅ ょ"_s);
    QTest::newRow("ら") << texts(u"ら り る れ ろ"_s);
    QTest::newRow("わ") << texts(u"わ を ん ゎ ー"_s);
}

// Each key of the row lists the row from itself on and then itself again, so that the reader
// can step forward in the first n texts and backward in the last n.
void TestPhoneCycles::everyRowMemberCyclesThroughItsRow()
{
    QFETCH(QStringList, row);
    const qsizetype n = row.size();
    // For the か row (n = 5) and j = 2, entry k of the cycle is row[(2 + k) % 5], which gives く け こ
    // か き and then く again, six texts in all.
    for (qsizetype j = 0; j < n; ++j) {
        const QStringList cycle = cycleOf(registry_, u"K"_s + row.at(j));
        QCOMPARE(cycle.size(), n + 1);
        for (qsizetype k = 0; k < n; ++k)
            QCOMPARE(cycle.at(k), row.at((j + k) % n));
        QCOMPARE(cycle.last(), row.at(j));
    }
}

// Each row gives the result of the key for the first digits 1 to 9 and then 0.
void TestPhoneCycles::pagerLists_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("results"); // by first digit 1 2 3 4 5 6 7 8 9 0

    QTest::newRow("Pあ") << u"Pあ"_s << texts(u"あ か さ た な は ま や ら わ"_s);
    QTest::newRow("Pか") << u"Pか"_s << texts(u"い き し ち に ひ み （ り を"_s);
    QTest::newRow("Pさ") << u"Pさ"_s << texts(u"う く す つ ぬ ふ む ゆ る ん"_s);
    QTest::newRow("Pた") << u"Pた"_s << texts(u"え け せ て ね へ め ） れ ゛"_s);
    QTest::newRow("Pな") << u"Pな"_s << texts(u"お こ そ と の ほ も よ ろ ゜"_s);
    QTest::newRow("Pは") << u"Pは"_s << texts(u"Ａ Ｆ Ｋ Ｐ Ｕ Ｚ ￥ ＊ １ ６"_s);
    QTest::newRow("Pま") << u"Pま"_s << texts(u"Ｂ Ｇ Ｌ Ｑ Ｖ ？ ＆ ＃ ２ ７"_s);
    // "_" marks the digits 7 and 8, which give no result on this key.
    QTest::newRow("Pや") << u"Pや"_s << texts(u"Ｃ Ｈ Ｍ Ｒ Ｗ ！ _ _ ３ ８"_s);
    QTest::newRow("Pら") << u"Pら"_s << texts(u"Ｄ Ｉ Ｎ Ｓ Ｘ ー _ _ ４ ９"_s);
    QTest::newRow("Pわ") << u"Pわ"_s << texts(u"Ｅ Ｊ Ｏ Ｔ Ｙ ／ _ _ ５ ０"_s);
    // The katakana forms get the katakana of each text; digits, letters and marks stay.
    QTest::newRow("Pア") << u"Pア"_s << texts(u"ア カ サ タ ナ ハ マ ヤ ラ ワ"_s);
    QTest::newRow("Pカ") << u"Pカ"_s << texts(u"イ キ シ チ ニ ヒ ミ （ リ ヲ"_s);
    QTest::newRow("Pタ keeps ゛") << u"Pタ"_s << texts(u"エ ケ セ テ ネ ヘ メ ） レ ゛"_s);
    // Every text of the や pager key is a letter, a mark or a digit, so its katakana form keeps
    // them unchanged.
    QTest::newRow("Pヤ") << u"Pヤ"_s << texts(u"Ｃ Ｈ Ｍ Ｒ Ｗ ！ _ _ ３ ８"_s);
}

// The expected cycle is ten groups of three texts: the digit head, the result, and an empty text.
// For example, Pあ starts "１", "あ", "" and then "２", "か", "".
void TestPhoneCycles::pagerLists()
{
    QFETCH(QString, key);
    QFETCH(QStringList, results);
    QCOMPARE(results.size(), 10);

    QStringList expected;
    for (int group = 0; group < 10; ++group)
        expected << kFirstDigits.at(group) << results.at(group) << QString();
    const QStringList cycle = cycleOf(registry_, key);
    QCOMPARE(cycle.size(), 30);
    QCOMPARE(cycle, expected);
}

// Counted from 1, position 25 of "Pは" is "９" and position 26 is "１" (the pair 9, 6).
void TestPhoneCycles::pagerPositionsCountFromOne()
{
    const QStringList cycle = cycleOf(registry_, u"Pは"_s);
    QCOMPARE(cycle.size(), 30);
    // Position 25 is index 24 = 8 × 3, the head of the ninth group ("９"); index 25 is that group's
    // result, which for Pは is "１".
    QCOMPARE(cycle.at(25 - 1), u"９"_s);
    QCOMPARE(cycle.at(26 - 1), u"１"_s);
    // The first "１" is still the group head, not the result of 9, 6.
    QCOMPARE(cycle.indexOf(u"１"_s), 0);
}

void TestPhoneCycles::pagerDigitsWithoutResultGiveEmptyTexts()
{
    const QStringList cycle = cycleOf(registry_, u"Pや"_s);
    for (const QString &digit : {u"７"_s, u"８"_s}) {
        const qsizetype head = cycle.indexOf(digit);
        // Check the bounds first so that cycle.at(head + 1) cannot step past the end of the list.
        QVERIFY(head >= 0 && head + 1 < cycle.size());
        QVERIFY2(cycle.at(head + 1).isEmpty(), qPrintable(digit));
    }
}

void TestPhoneCycles::keysWithoutLists_data()
{
    QTest::addColumn<QString>("key");

    // The ＊ and ＃ keys are registered but carry no cycle in either the multi-tap or the pager
    // form.
    QTest::newRow("K＊") << u"K＊"_s;
    QTest::newRow("K＃") << u"K＃"_s;
    QTest::newRow("P＊") << u"P＊"_s;
    QTest::newRow("P＃") << u"P＃"_s;
    QTest::newRow("Kｶ: no half-width katakana form") << u"Kｶ"_s;
    QTest::newRow("Pｱ: no half-width katakana form") << u"Pｱ"_s;
    // The plain kana has no cycle; only its "K" tag carries one.
    QTest::newRow("か, a kana of the hiragana board") << u"か"_s;
}

void TestPhoneCycles::keysWithoutLists()
{
    QFETCH(QString, key);
    // Check that the key is registered, so that an empty result cannot come from a missing entry.
    QVERIFY(registry_.FindKeyEntry(key) >= 0);
    QCOMPARE(cycleOf(registry_, key), QStringList{});
}

// Passing a list that holds one list is the same as passing the inner list. The katakana tag Kカ,
// created when Kか was registered, gets the katakana spelling, and an empty outer list leaves Kさ
// with an empty cycle.
void TestPhoneCycles::listHoldingAListIsTheInnerList()
{
    KeyRegistry registry;
    registry.RegisterKey(u"Kか"_s, {});
    registry.RegisterKey(u"Kさ"_s, {});
    const QStringList row = texts(u"か き く け こ か"_s);

    RegisterCycle(registry, u"Kか"_s, QList<QStringList>{row});
    RegisterCycle(registry, u"Kさ"_s, row);
    QCOMPARE(cycleOf(registry, u"Kか"_s), row);
    QCOMPARE(cycleOf(registry, u"Kさ"_s), row);
    QCOMPARE(cycleOf(registry, u"Kカ"_s), texts(u"カ キ ク ケ コ カ"_s));

    RegisterCycle(registry, u"Kさ"_s, QList<QStringList>{});
    QCOMPARE(cycleOf(registry, u"Kさ"_s), QStringList{});
}

// The call for the unregistered Kき adds no entry and leaves Kか untouched, and the next call on a
// registered key still works.
void TestPhoneCycles::unregisteredTextEndsOnlyThatCall()
{
    KeyRegistry registry;
    registry.RegisterKey(u"Kか"_s, {});
    const int entries = registry.entryCount();

    RegisterCycle(registry, u"Kき"_s, texts(u"き く"_s));
    QCOMPARE(registry.entryCount(), entries);
    QCOMPARE(cycleOf(registry, u"Kか"_s), QStringList{});

    RegisterCycle(registry, u"Kか"_s, texts(u"か き"_s));
    QCOMPARE(cycleOf(registry, u"Kか"_s), texts(u"か き"_s));
}

// The second call replaces the first list rather than adding to it, and the half-width tag follows
// the replacement with ｰ at both ends.
void TestPhoneCycles::registeringAgainReplacesTheLists()
{
    KeyRegistry registry;
    registry.RegisterKey(u"Kー"_s, {});
    RegisterCycle(registry, u"Kー"_s, texts(u"ー わ ー"_s));
    RegisterCycle(registry, u"Kー"_s, texts(u"ー を ー"_s));

    QCOMPARE(cycleOf(registry, u"Kー"_s), texts(u"ー を ー"_s));
    QCOMPARE(cycleOf(registry, u"Kｰ"_s), texts(u"ｰ を ｰ"_s));
}

QTEST_GUILESS_MAIN(TestPhoneCycles)
#include "test_phonecycles.moc"
