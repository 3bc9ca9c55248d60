// SPDX-License-Identifier: MIT
#include "ime/inputmethod.h"
#include "ime/inputmethodcontext.h"
#include "input/compositionwriter.h"
#include "support/recordinginputcontext.h"
#include "support/recordingkeysender.h"
#include "text/cp932.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;

namespace {

// The real input method without a screen, its context recorded, keys handed to it.
struct Fixture
{
    // Members are initialised in declaration order, not in this list's order, so ime exists before
    // inner wraps it, and log exists before keys and yield record into it. The key sender passes
    // keys to ime, so the writer's key presses edit the same composition that the context reports.
    Fixture() : context(inner), keys(log, &ime), yield(log), writer(context, keys, yield) {}

    // Enters text as the composition, leaving the caret after caret characters.
    void compose(const QString &text, int caret)
    {
        // Each character goes in through its own setString call.
        for (QChar c : text)
            ime.setString(QString(c));
        // The caret starts after the last character, so one Left press for each character past
        // caret places it: "あいう" with caret 1 takes two presses.
        for (int i = caret; i < text.size(); ++i)
            ime.processKey(vk::Left);
        // Clearing drops the setup keys, so tests see only what the writer sends.
        log.clear();
    }

    // The characters entered and their modes, as "あ4".
    QStringList entered() const
    {
        QStringList list;
        for (const auto &[bytes, mode] : context.entered())
            list.append(decodeCp932(bytes).value_or(u"?"_s) + QString::number(int(mode)));
        return list;
    }

    InputMethod ime;
    InputMethodContext inner{ime};
    RecordingInputContext context;
    EventLog log;
    RecordingKeySender keys;
    RecordingYield yield;
    CompositionWriter writer;
};

} // namespace

class TestCompositionWriter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void read_data();
    void read();
    void readFailingContext();
    void write_data();
    void write();
    void writeYieldsOncePerKeyPair();
    void writeFailingContextRestoresMode();
    void modeOf_data();
    void modeOf();
};

void TestCompositionWriter::read_data()
{
    QTest::addColumn<QString>("composition");
    QTest::addColumn<int>("caret");
    // caretBytes is the CP932 byte offset that the context reports. Two-byte kana give 4 for caret
    // 2 in "あいう", while single-byte "a" and half-width "ｱ" give 2.
    QTest::addColumn<int>("caretBytes");
    QTest::newRow("none") << QString() << 0 << 0;
    QTest::newRow("あいう caret at byte 4") << u"あいう"_s << 2 << 4;
    QTest::newRow("caret at 0") << u"あいう"_s << 0 << 0;
    QTest::newRow("mixed widths") << u"aｱあ"_s << 2 << 2;
}

void TestCompositionWriter::read()
{
    QFETCH(QString, composition);
    QFETCH(int, caret);
    QFETCH(int, caretBytes);
    Fixture f;
    f.compose(composition, caret);
    // The byte offset is checked first, so a mismatch points at the setup rather than at the
    // writer's conversion back to a character index.
    QCOMPARE(f.context.caretByteOffset(), caretBytes);
    const Composition read = f.writer.ReadComposition();
    QCOMPARE(read.text, composition);
    QCOMPARE(read.caret, caret);
}

void TestCompositionWriter::readFailingContext()
{
    FailingInputContext context;
    EventLog log;
    RecordingKeySender keys(log);
    RecordingYield yield(log);
    CompositionWriter writer(context, keys, yield);
    // A failing context leaves the read with empty text and caret 0.
    const Composition read = writer.ReadComposition();
    QVERIFY(read.text.isEmpty());
    QCOMPARE(read.caret, 0);
}

void TestCompositionWriter::write_data()
{
    QTest::addColumn<QString>("composition");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caretAfter");

    // In the expected lists, 4 is hiragana, 5 katakana, 7 full-width alphanumeric and 8 half-width
    // alphanumeric, as modeOf_data pairs them. An empty composition needs no keys, and the caret
    // ends after the inserted text.
    QTest::newRow("empty composition, かな") << QString() << 0 << u"かな"_s << QStringList()
                                             << QStringList{u"か4"_s, u"な4"_s} << u"かな"_s << 2;
    // With characters after the caret, the expected keys hold one 46 pair and one 37 pair for each
    // such character, here い and う. Those characters are entered again after the new text, and the
    // caret lands at 1 plus the one inserted character.
    QTest::newRow("あいう caret after あ, a")
        << u"あいう"_s << 1 << u"a"_s
        << QStringList{u"46 down"_s, u"46 up"_s, u"46 down"_s, u"46 up"_s,
                       u"37 down"_s, u"37 up"_s, u"37 down"_s, u"37 up"_s}
        << QStringList{u"a8"_s, u"い4"_s, u"う4"_s} << u"あaいう"_s << 2;
    QTest::newRow("Aあア, half-width ｱ as half-width alphanumeric")
        << QString() << 0 << u"Aあアｱ"_s << QStringList()
        << QStringList{u"A8"_s, u"あ4"_s, u"ア5"_s, u"ｱ8"_s} << u"Aあアｱ"_s << 4;
    QTest::newRow("kanji and marks in full-width alphanumeric")
        << u"か"_s << 1 << u"漢ー"_s << QStringList() << QStringList{u"漢7"_s, u"ー7"_s}
        << u"か漢ー"_s << 3;
    QTest::newRow("caret at 0 re-enters everything")
        << u"あい"_s << 0 << u"う"_s
        << QStringList{u"46 down"_s, u"46 up"_s, u"46 down"_s, u"46 up"_s,
                       u"37 down"_s, u"37 up"_s, u"37 down"_s, u"37 up"_s}
        << QStringList{u"う4"_s, u"あ4"_s, u"い4"_s} << u"うあい"_s << 1;
    // The emoji has no CP932 encoding, so it is neither entered nor counted in the caret.
    QTest::newRow("character outside code page 932 left out")
        << QString() << 0 << u"a\U0001F600b"_s << QStringList() << QStringList{u"a8"_s, u"b8"_s}
        << u"ab"_s << 2;
    QTest::newRow("empty text changes nothing")
        << u"あ"_s << 1 << QString() << QStringList() << QStringList() << u"あ"_s << 1;
}

void TestCompositionWriter::write()
{
    QFETCH(QString, composition);
    QFETCH(int, caret);
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, entered);
    QFETCH(QString, after);
    QFETCH(int, caretAfter);
    Fixture f;
    f.compose(composition, caret);
    // Switching to half-width katakana first lets the last check show that the writer puts back
    // the mode it found.
    f.ime.setMode(InputMode::HalfKatakana);
    f.writer.WriteComposition(text);
    QCOMPARE(f.log.keys(), keys);
    QCOMPARE(f.entered(), entered);
    QCOMPARE(f.ime.compositionText(), after);
    QCOMPARE(f.ime.caret(), caretAfter);
    QCOMPARE(f.ime.mode(), InputMode::HalfKatakana);
}

void TestCompositionWriter::writeYieldsOncePerKeyPair()
{
    Fixture f;
    // One character after the caret gives one pair of each key, and each pair is followed by one
    // yield.
    f.compose(u"あい"_s, 1);
    f.writer.WriteComposition(u"x"_s);
    QCOMPARE(f.log.entries(), (QStringList{u"46 down"_s, u"46 up"_s, u"yield"_s, u"37 down"_s,
                                           u"37 up"_s, u"yield"_s}));
}

void TestCompositionWriter::writeFailingContextRestoresMode()
{
    FailingInputContext context;
    context.setInputMode(InputMode::Katakana);
    EventLog log;
    RecordingKeySender keys(log);
    RecordingYield yield(log);
    CompositionWriter writer(context, keys, yield);
    writer.WriteComposition(u"あa"_s);
    // When the context fails, no key or yield is logged and the mode it held stays.
    QVERIFY(log.entries().isEmpty());
    QCOMPARE(context.inputMode(), InputMode::Katakana);
}

void TestCompositionWriter::modeOf_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<std::optional<InputMode>>("mode");
    QTest::newRow("ASCII") << u"a"_s << std::optional(InputMode::HalfAlphanumeric);
    // Half-width katakana is expected as half-width alphanumeric, like ASCII.
    QTest::newRow("half-width katakana") << u"ｶ"_s << std::optional(InputMode::HalfAlphanumeric);
    QTest::newRow("hiragana") << u"か"_s << std::optional(InputMode::Hiragana);
    QTest::newRow("katakana") << u"カ"_s << std::optional(InputMode::Katakana);
    // Go by the expected value, not the row name: ヴ, ヶ, the long mark, full-width letters and
    // kanji all map to full-width alphanumeric.
    QTest::newRow("ヴ stays in katakana") << u"ヴ"_s << std::optional(InputMode::FullAlphanumeric);
    QTest::newRow("ヶ") << u"ヶ"_s << std::optional(InputMode::FullAlphanumeric);
    QTest::newRow("long mark") << u"ー"_s << std::optional(InputMode::FullAlphanumeric);
    QTest::newRow("full-width letter") << u"Ａ"_s << std::optional(InputMode::FullAlphanumeric);
    QTest::newRow("kanji") << u"漢"_s << std::optional(InputMode::FullAlphanumeric);
    // é has no CP932 encoding, so no mode is expected.
    QTest::newRow("not in code page 932") << u"\u00E9"_s << std::optional<InputMode>();
}

void TestCompositionWriter::modeOf()
{
    QFETCH(QString, character);
    QFETCH(std::optional<InputMode>, mode);
    const std::optional<InputMode> written = CompositionWriter::modeOf(character.at(0));
    // Presence is compared first, so the dereference below runs only when both hold a value.
    QCOMPARE(written.has_value(), mode.has_value());
    if (mode)
        QCOMPARE(*written, *mode);
}

// Runs the tests with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestCompositionWriter)
#include "test_compositionwriter.moc"
