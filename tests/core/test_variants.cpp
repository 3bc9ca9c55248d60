// SPDX-License-Identifier: MIT
#include "core/keyregistry.h"
#include "core/phonecycles.h"
#include "core/stroketable.h"
#include "core/variants.h"

#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

namespace {

// A non-empty marker lets a test tell an unregistered text from a registered text whose
// VariantList is empty.
const QStringList kNotRegistered{u"<not registered>"_s};

QStringList variantsOf(const KeyRegistry &registry, const QString &text)
{
    const int position = registry.FindKeyEntry(text);
    return position < 0 ? kNotRegistered : registry.entry(position).VariantList;
}

// A registry holding only the given texts, without keys.
void registerTexts(KeyRegistry &registry, const QStringList &texts)
{
    // Each text is registered with empty strokes; for kana, RegisterKey also adds the other forms,
    // so ハ can be looked up after only は was registered.
    for (const QString &text : texts)
        registry.RegisterKey(text, {});
}

} // namespace

class TestVariants final : public QObject
{
    Q_OBJECT

    // Filled as start-up fills it: stroke table, then variants, then phone-pad cycles.
    KeyRegistry registry_;

private Q_SLOTS:
    void initTestCase();
    void startupLists_data();
    void startupLists();
    void ringsLeadBackToTheirStart_data();
    void ringsLeadBackToTheirStart();
    void lastVariantLeadsBackToBase();
    void chainedCallsDoNotChainAgain();
    void unregisteredVariantEndsOnlyItsChainedCall();
    void unregisteredBaseEndsTheCallAndChangesNothing();
    void registeringAgainReplacesTheLists();
    void addVariantReportsAnUnregisteredText();
};

void TestVariants::initTestCase()
{
    registerStrokeTable(registry_);
    registerStartupVariants(registry_);
    registerPhoneCycles(registry_);
}

void TestVariants::startupLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("variants");

    // Small and ヴ forms of a vowel, in all three scripts.
    QTest::newRow("あ") << u"あ"_s << QStringList{u"ぁ"_s, u"ヴぁ"_s};
    QTest::newRow("ア") << u"ア"_s << QStringList{u"ァ"_s, u"ヴァ"_s};
    // A half-width base gets the half-width spelling of each variant.
    QTest::newRow("ｱ gets the half-width katakana forms")
        << u"ｱ"_s << QStringList{u"ｧ"_s, u"ｳﾞｧ"_s};
    QTest::newRow("ぁ") << u"ぁ"_s << QStringList{u"ヴぁ"_s};
    QTest::newRow("ァ") << u"ァ"_s << QStringList{u"ヴァ"_s};
    QTest::newRow("ｧ") << u"ｧ"_s << QStringList{u"ｳﾞｧ"_s};
    QTest::newRow("ヴぁ") << u"ヴぁ"_s << QStringList{u"あ"_s};
    QTest::newRow("ヴァ") << u"ヴァ"_s << QStringList{u"ア"_s};
    QTest::newRow("ｳﾞぁ, the half-width form of ヴぁ") << u"ｳﾞぁ"_s << QStringList{u"あ"_s};
    QTest::newRow("ｳﾞｧ is reached by no chained call") << u"ｳﾞｧ"_s << QStringList{};

    // Voiced and semi-voiced forms.
    QTest::newRow("は") << u"は"_s << QStringList{u"ば"_s, u"ぱ"_s};
    QTest::newRow("ハ") << u"ハ"_s << QStringList{u"バ"_s, u"パ"_s};
    QTest::newRow("ﾊ") << u"ﾊ"_s << QStringList{u"ﾊﾞ"_s, u"ﾊﾟ"_s};
    QTest::newRow("ば") << u"ば"_s << QStringList{u"ぱ"_s};
    // ぱ is the last member of the ring, so it leads back to は.
    QTest::newRow("ぱ") << u"ぱ"_s << QStringList{u"は"_s};
    QTest::newRow("ﾊﾟ") << u"ﾊﾟ"_s << QStringList{u"ﾊ"_s};
    QTest::newRow("き") << u"き"_s << QStringList{u"ぎ"_s};
    QTest::newRow("ぎ") << u"ぎ"_s << QStringList{u"き"_s};
    QTest::newRow("ｷﾞ") << u"ｷﾞ"_s << QStringList{u"ｷ"_s};

    // The katakana-only small forms ヵ and ヶ inside a hiragana ring.
    QTest::newRow("か") << u"か"_s << QStringList{u"ヵ"_s, u"が"_s};
    QTest::newRow("ヵ") << u"ヵ"_s << QStringList{u"が"_s};
    QTest::newRow("が") << u"が"_s << QStringList{u"か"_s};
    QTest::newRow("カ") << u"カ"_s << QStringList{u"ヵ"_s, u"ガ"_s};
    QTest::newRow("ｶ keeps ヵ, which has no half-width form")
        << u"ｶ"_s << QStringList{u"ヵ"_s, u"ｶﾞ"_s};
    QTest::newRow("ヶ") << u"ヶ"_s << QStringList{u"げ"_s};

    // ヴ is katakana: its own half-width form is ｳﾞ.
    QTest::newRow("う") << u"う"_s << QStringList{u"ぅ"_s, u"ヴ"_s};
    QTest::newRow("ｳ") << u"ｳ"_s << QStringList{u"ｩ"_s, u"ｳﾞ"_s};
    // ヴ and its half-width spelling ｳﾞ both lead back to the base う.
    QTest::newRow("ヴ") << u"ヴ"_s << QStringList{u"う"_s};
    QTest::newRow("ｳﾞ") << u"ｳﾞ"_s << QStringList{u"う"_s};

    // Small kana.
    QTest::newRow("つ") << u"つ"_s << QStringList{u"っ"_s, u"づ"_s};
    QTest::newRow("っ") << u"っ"_s << QStringList{u"づ"_s};
    QTest::newRow("ｯ") << u"ｯ"_s << QStringList{u"ﾂﾞ"_s};
    QTest::newRow("ゃ") << u"ゃ"_s << QStringList{u"や"_s};
    QTest::newRow("ｬ") << u"ｬ"_s << QStringList{u"ﾔ"_s};
    QTest::newRow("ﾜ gets ヮ, which has no half-width form") << u"ﾜ"_s << QStringList{u"ヮ"_s};
    QTest::newRow("ゎ") << u"ゎ"_s << QStringList{u"わ"_s};
    // ヮ is both the katakana and the half-width katakana form of ゎ, so it collects both.
    QTest::newRow("ヮ") << u"ヮ"_s << QStringList{u"ワ"_s, u"ﾜ"_s};

    // Latin letters: full width, half width, upper and lower case.
    QTest::newRow("Ａ") << u"Ａ"_s << QStringList{u"ａ"_s};
    QTest::newRow("A") << u"A"_s << QStringList{u"a"_s};
    QTest::newRow("ａ") << u"ａ"_s << QStringList{u"Ａ"_s};
    QTest::newRow("a") << u"a"_s << QStringList{u"A"_s};
    QTest::newRow("Ｚ") << u"Ｚ"_s << QStringList{u"ｚ"_s};
    QTest::newRow("Z") << u"Z"_s << QStringList{u"z"_s};
    QTest::newRow("z") << u"z"_s << QStringList{u"Z"_s};
    QTest::newRow("ｍ") << u"ｍ"_s << QStringList{u"Ｍ"_s};

    // Rows without variants.
    QTest::newRow("な") << u"な"_s << QStringList{};
    QTest::newRow("ん") << u"ん"_s << QStringList{};
    QTest::newRow("を") << u"を"_s << QStringList{};
    QTest::newRow("ー") << u"ー"_s << QStringList{};
    // A phone-pad tag is registered but has no variants.
    QTest::newRow("Kか, a phone-pad Tag") << u"Kか"_s << QStringList{};
}

void TestVariants::startupLists()
{
    QFETCH(QString, text);
    QFETCH(QStringList, variants);
    QCOMPARE(variantsOf(registry_, text), variants);
}

void TestVariants::ringsLeadBackToTheirStart_data()
{
    QTest::addColumn<QString>("start");
    // members is the number of steps that must be taken to get back to the start.
    QTest::addColumn<int>("members");

    QTest::newRow("あ ぁ ヴぁ") << u"あ"_s << 3;
    QTest::newRow("ア ァ ヴァ") << u"ア"_s << 3;
    QTest::newRow("か ヵ が") << u"か"_s << 3;
    QTest::newRow("ヵ が か from the middle") << u"ヵ"_s << 3;
    QTest::newRow("け ヶ げ") << u"け"_s << 3;
    QTest::newRow("つ っ づ") << u"つ"_s << 3;
    QTest::newRow("は ば ぱ") << u"は"_s << 3;
    QTest::newRow("ﾊ ﾊﾞ ﾊﾟ") << u"ﾊ"_s << 3;
    QTest::newRow("ひ び ぴ") << u"ひ"_s << 3;
    QTest::newRow("ぢ ち") << u"ぢ"_s << 2;
    QTest::newRow("よ ょ") << u"よ"_s << 2;
    QTest::newRow("ｷ ｷﾞ") << u"ｷ"_s << 2;
    QTest::newRow("Ｑ ｑ") << u"Ｑ"_s << 2;
    QTest::newRow("q Q") << u"q"_s << 2;
}

// The voicing and size keys step along a ring by taking the first variant; a ring must close.
void TestVariants::ringsLeadBackToTheirStart()
{
    QFETCH(QString, start);
    QFETCH(int, members);
    QString current = start;
    for (int step = 1; step <= members; ++step) {
        const QStringList variants = variantsOf(registry_, current);
        // Fails when the text is unregistered (the marker list) or has no variant, because the
        // ring would break there.
        QVERIFY2(!variants.isEmpty() && variants != kNotRegistered, qPrintable(current));
        current = variants.first();
        QCOMPARE(current == start, step == members);
    }
}

// A base with three variants makes a ring of four: each variant lists the next one, and the last
// lists the base. variantDepth must be back to 0 once the call returns.
void TestVariants::lastVariantLeadsBackToBase()
{
    KeyRegistry registry;
    registerTexts(registry, {u"b"_s, u"v1"_s, u"v2"_s, u"v3"_s});
    VariantRegistry variants(registry);
    variants.RegisterVariants(u"b"_s, {u"v1"_s, u"v2"_s, u"v3"_s});

    QCOMPARE(variantsOf(registry, u"b"_s), (QStringList{u"v1"_s, u"v2"_s, u"v3"_s}));
    QCOMPARE(variantsOf(registry, u"v1"_s), QStringList{u"v2"_s});
    QCOMPARE(variantsOf(registry, u"v2"_s), QStringList{u"v3"_s});
    QCOMPARE(variantsOf(registry, u"v3"_s), QStringList{u"b"_s});
    QCOMPARE(variants.variantDepth(), 0);
}

// A chained call that chained again would register the base with the base alone, losing its list.
void TestVariants::chainedCallsDoNotChainAgain()
{
    KeyRegistry registry;
    registerTexts(registry, {u"b"_s, u"v"_s, u"w"_s});
    VariantRegistry variants(registry);
    variants.RegisterVariants(u"b"_s, {u"v"_s, u"w"_s});
    // A later call on the variant v replaces only v's list and gives w the list {v}; b keeps the
    // list from the first call.
    variants.RegisterVariants(u"v"_s, {u"w"_s});

    QCOMPARE(variantsOf(registry, u"b"_s), (QStringList{u"v"_s, u"w"_s}));
    QCOMPARE(variantsOf(registry, u"v"_s), QStringList{u"w"_s});
    QCOMPARE(variantsOf(registry, u"w"_s), QStringList{u"v"_s});
    QCOMPARE(variants.variantDepth(), 0);
}

// The base keeps a variant text that has no entry, the chained call for that text fails on its
// own, and the chain goes on to w.
void TestVariants::unregisteredVariantEndsOnlyItsChainedCall()
{
    KeyRegistry registry;
    registerTexts(registry, {u"b"_s, u"w"_s});
    VariantRegistry variants(registry);
    variants.RegisterVariants(u"b"_s, {u"missing"_s, u"w"_s});

    // The base still gets both variants and the chain goes on after the failing call.
    QCOMPARE(variantsOf(registry, u"b"_s), (QStringList{u"missing"_s, u"w"_s}));
    QCOMPARE(variantsOf(registry, u"w"_s), QStringList{u"b"_s});
    QCOMPARE(registry.FindKeyEntry(u"missing"_s), -1);
    QCOMPARE(variants.variantDepth(), 0);
}

// With no entry for the base the call changes nothing, and variantDepth still returns to 0 so that
// later calls behave normally.
void TestVariants::unregisteredBaseEndsTheCallAndChangesNothing()
{
    KeyRegistry registry;
    registerTexts(registry, {u"b"_s, u"v"_s});
    VariantRegistry variants(registry);
    variants.RegisterVariants(u"missing"_s, {u"v"_s, u"b"_s});

    QCOMPARE(variantsOf(registry, u"b"_s), QStringList{});
    QCOMPARE(variantsOf(registry, u"v"_s), QStringList{});
    QCOMPARE(variants.variantDepth(), 0);

    // The next call is not affected.
    variants.RegisterVariants(u"b"_s, {u"v"_s});
    QCOMPARE(variantsOf(registry, u"b"_s), QStringList{u"v"_s});
    QCOMPARE(variantsOf(registry, u"v"_s), QStringList{u"b"_s});
}

// The second call replaces the lists of the base and its variants, and the katakana forms follow
// them.
void TestVariants::registeringAgainReplacesTheLists()
{
    KeyRegistry registry;
    registerTexts(registry, {u"は"_s, u"ば"_s, u"ぱ"_s});
    VariantRegistry variants(registry);
    variants.RegisterVariants(u"は"_s, {u"ば"_s});
    variants.RegisterVariants(u"は"_s, {u"ば"_s, u"ぱ"_s});

    QCOMPARE(variantsOf(registry, u"は"_s), (QStringList{u"ば"_s, u"ぱ"_s}));
    QCOMPARE(variantsOf(registry, u"ハ"_s), (QStringList{u"バ"_s, u"パ"_s}));
    QCOMPARE(variantsOf(registry, u"ば"_s), QStringList{u"ぱ"_s});
    QCOMPARE(variantsOf(registry, u"バ"_s), QStringList{u"パ"_s});
}

// AddVariant returns true whenever the base has an entry, even if the variant text has none, and
// false when the base has none; neither case adds an entry.
void TestVariants::addVariantReportsAnUnregisteredText()
{
    KeyRegistry registry;
    registerTexts(registry, {u"b"_s});
    VariantRegistry variants(registry);

    QVERIFY(variants.AddVariant(u"b"_s, u"not registered itself"_s));
    QVERIFY(!variants.AddVariant(u"missing"_s, u"b"_s));
    QCOMPARE(variantsOf(registry, u"b"_s), QStringList{u"not registered itself"_s});
    QCOMPARE(registry.entryCount(), 1);
}

QTEST_GUILESS_MAIN(TestVariants)
#include "test_variants.moc"
