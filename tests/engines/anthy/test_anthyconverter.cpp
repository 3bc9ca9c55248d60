// SPDX-License-Identifier: MIT
#include "engines/anthy/anthyconverter.h"
#include "ime/conversion.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

// The real Anthy, with its learning in the test's private home folder.
class TestAnthyConverter final : public QObject
{
    Q_OBJECT

private:
    AnthyConverter converter_;

    static QString joinedReadings(const Conversion &conversion)
    {
        QString readings;
        for (int i = 0; i < conversion.segmentCount(); ++i)
            readings += conversion.segmentReading(i);
        return readings;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(converter_.isAvailable()); }

    void offersCandidate_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("candidate");
        QTest::newRow("かんじ offers 漢字") << u"かんじ"_s << u"漢字"_s;
        QTest::newRow("かんじ offers 感じ") << u"かんじ"_s << u"感じ"_s;
        QTest::newRow("reading itself offered") << u"かんじ"_s << u"かんじ"_s;
        QTest::newRow("katakana form offered") << u"かんじ"_s << u"カンジ"_s;
        QTest::newRow("reconverted kanji keep themselves") << u"漢字"_s << u"漢字"_s;
        QTest::newRow("reconverted kanji offer homophones") << u"漢字"_s << u"感じ"_s;
        QTest::newRow("reconverted kanji offer their reading") << u"漢字"_s << u"かんじ"_s;
        QTest::newRow("katakana reading converts") << u"カンジ"_s << u"漢字"_s;
        QTest::newRow("katakana reading keeps itself") << u"カンジ"_s << u"カンジ"_s;
        QTest::newRow("four-character kanji reconverted") << u"魑魅魍魎"_s << u"魑魅魍魎"_s;
    }

    void offersCandidate()
    {
        QFETCH(QString, reading);
        QFETCH(QString, candidate);
        const QList<ConversionSegment> segments = converter_.convert(reading);
        QCOMPARE(segments.size(), 1);
        QVERIFY2(segments[0].candidates.contains(candidate),
                 qPrintable(segments[0].candidates.join(u' ')));
        QStringList unique = segments[0].candidates;
        QCOMPARE(unique.removeDuplicates(), 0);
    }

    void nihongoConvertsToNihongo()
    {
        Conversion conversion(converter_);
        QVERIFY(conversion.start(u"にほんご"_s));
        QCOMPARE(conversion.text(), u"日本語"_s);
        QCOMPARE(conversion.cancel(), u"にほんご"_s);
    }

    void sentenceSegments()
    {
        const QString reading = u"きょうはいいてんきですね、さんぽにいきましょう"_s;
        Conversion conversion(converter_);
        QVERIFY(conversion.start(reading));
        QVERIFY(conversion.segmentCount() > 1);
        QCOMPARE(joinedReadings(conversion), reading);
        QVERIFY(conversion.text().contains(u"天気"_s));
        // Segment positions must tile text() exactly, as the composition underlines them.
        int end = 0;
        for (int i = 0; i < conversion.segmentCount(); ++i) {
            QCOMPARE(conversion.segmentStart(i), end);
            end += conversion.segmentLength(i);
        }
        QCOMPARE(end, conversion.text().size());
    }

    void mixedKanjiAndKanaReconvert()
    {
        Conversion conversion(converter_);
        QVERIFY(conversion.start(u"漢字をかく"_s));
        QVERIFY2(conversion.candidates().contains(u"漢字を"_s),
                 qPrintable(conversion.candidates().join(u' ')));
        QCOMPARE(conversion.cancel(), u"漢字をかく"_s);
    }

    void resize()
    {
        const QString reading = u"わたしのなまえはなかのです"_s;
        Conversion conversion(converter_);
        QVERIFY(conversion.start(reading));
        QCOMPARE(conversion.segmentReading(0), u"わたしの"_s);
        conversion.shrinkSegment();
        QCOMPARE(conversion.segmentReading(0), u"わたし"_s);
        QVERIFY(conversion.candidates().contains(u"私"_s));
        QCOMPARE(joinedReadings(conversion), reading);
        conversion.growSegment();
        conversion.growSegment();
        QCOMPARE(conversion.segmentReading(0), u"わたしのな"_s);
        QCOMPARE(joinedReadings(conversion), reading);
        // The last segment cannot grow; shrinking it splits off its end.
        while (conversion.currentSegment() + 1 < conversion.segmentCount())
            conversion.nextSegment();
        const int count = conversion.segmentCount();
        conversion.growSegment();
        QCOMPARE(conversion.segmentCount(), count);
        conversion.shrinkSegment();
        QCOMPARE(conversion.segmentCount(), count + 1);
        QCOMPARE(joinedReadings(conversion), reading);
    }

    void unusualText_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::newRow("character outside the BMP") << u"𠮟る"_s;
        QTest::newRow("emoji") << u"😀です"_s;
        QTest::newRow("Latin letters and a space") << u"a b"_s;
        QTest::newRow("punctuation only") << u"、。"_s;
        QTest::newRow("prolonged sound marks") << u"ーー"_s;
        QTest::newRow("half-width katakana") << u"ｶﾝｼﾞ"_s;
    }

    void unusualText()
    {
        QFETCH(QString, reading);
        Conversion conversion(converter_);
        QVERIFY(conversion.start(reading));
        for (int i = 0; i < conversion.segmentCount(); ++i)
            QVERIFY(!conversion.segmentReading(i).isEmpty());
        // Shrinking to the limit and growing again must neither crash nor lose the text.
        for (int i = 0; i < 4; ++i)
            conversion.shrinkSegment();
        conversion.growSegment();
        QVERIFY(!conversion.text().isEmpty());
        QCOMPARE(conversion.cancel(), reading);
    }

    // A long run of digits kept Anthy busy for minutes and froze the window; it is not converted.
    void longDigitRunStaysAsTyped_data()
    {
        QTest::addColumn<QString>("reading");
        QTest::newRow("twelve full-width digits") << u"でんわ０９０１２３４５６７８"_s;
        QTest::newRow("twenty half-width digits") << u"12345678901234567890"_s;
    }

    void longDigitRunStaysAsTyped()
    {
        QFETCH(QString, reading);
        QVERIFY(converter_.convert(reading).isEmpty());
    }

    void shortDigitRunConverts() { QVERIFY(!converter_.convert(u"０９０１２３４５"_s).isEmpty()); }

    // A one-character segment outside the BMP cannot shrink; trying must not reset the choice
    // made in the next segment.
    void oneCharacterOutsideTheBmpIsNotShrunk()
    {
        Conversion conversion(converter_);
        QVERIFY(conversion.start(u"𠮟る"_s));
        QCOMPARE(conversion.segmentReading(0), u"𠮟"_s);
        conversion.nextSegment();
        conversion.nextCandidate();
        const QString text = conversion.text();
        conversion.previousSegment();
        conversion.shrinkSegment();
        QCOMPARE(conversion.text(), text);
        conversion.cancel();
    }

    void resizeOutOfRangeKeepsSegments()
    {
        const QList<ConversionSegment> segments = converter_.convert(u"にほんご"_s);
        QCOMPARE(converter_.resizeSegment(5, 1).size(), segments.size());
        QCOMPARE(converter_.resizeSegment(-1, -1).size(), segments.size());
        QCOMPARE(converter_.resizeSegment(0, 10).size(), segments.size());
    }

    void commitLearnsInPrivateHome()
    {
        Conversion conversion(converter_);
        // A candidate added here rather than by Anthy (the katakana form) commits too.
        QVERIFY(conversion.start(u"かんじ"_s));
        conversion.selectCandidate(int(conversion.candidates().indexOf(u"カンジ"_s)));
        QCOMPARE(conversion.commit(), u"カンジ"_s);

        QVERIFY(conversion.start(u"かんじ"_s));
        const int kanji = int(conversion.candidates().indexOf(u"漢字"_s));
        QVERIFY(kanji >= 0);
        conversion.selectCandidate(kanji);
        QCOMPARE(conversion.commit(), u"漢字"_s);
        QVERIFY(conversion.start(u"かんじ"_s));
        QCOMPARE(conversion.text(), u"漢字"_s);
        conversion.cancel();

        // Anthy must write where HOME points, not into the account's own home.
        QVERIFY(QFileInfo(QDir::home().filePath(u".anthy"_s)).isDir());
    }

    // Anthy leaked a split context (about 13 KB) on every conversion of a full-width letter;
    // the sanitizer build's leak check fails this test if it still does. What the user sees
    // stays as it was: the reading in full width, every width of the letter offered.
    void fullWidthLetterConvertsWithoutLeaking()
    {
        for (int i = 0; i < 200; ++i) {
            const QList<ConversionSegment> segments = converter_.convert(u"かんじｇ"_s);
            QCOMPARE(segments.size(), 2);
            QCOMPARE(segments[0].reading, u"かんじ"_s);
            QCOMPARE(segments[1].reading, u"ｇ"_s);
            for (const QString &form : {u"G"_s, u"ｇ"_s, u"Ｇ"_s, u"g"_s})
                QVERIFY2(segments[1].candidates.contains(form),
                         qPrintable(segments[1].candidates.join(u' ')));
        }
    }

    void predictionOffersLearntWords()
    {
        Conversion conversion(converter_);
        QVERIFY(conversion.start(u"にほん"_s));
        const int japan = int(conversion.candidates().indexOf(u"日本"_s));
        QVERIFY(japan >= 0);
        conversion.selectCandidate(japan);
        QCOMPARE(conversion.commit(), u"日本"_s);
        const QStringList completions = converter_.predict(u"にほ"_s, 9);
        QVERIFY2(completions.contains(u"日本"_s), qPrintable(completions.join(u' ')));
        QVERIFY(completions.size() <= 9);
        QCOMPARE(QStringList(completions).removeDuplicates(), 0);
        converter_.commitPrediction(int(completions.indexOf(u"日本"_s)));
        // Predicting ends no conversion that follows.
        QVERIFY(conversion.start(u"かんじ"_s));
        QVERIFY(!conversion.commit().isEmpty());
    }

    // The converter keeps Anthy's journal file there so that Anthy does not read its learning
    // again on every key; what another program sharing the learning (the desktop's input
    // method) appends to the journal must still be seen.
    void wordAnotherProgramLearntIsPredicted()
    {
        // A reading of this run's own (the learning stays in the test's home between runs).
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QString reading = u"ぴる"_s;
        for (const QChar digit : QString::number(now % 1000000))
            reading += u"あいうえおかきくけこ"_s.at(digit.digitValue());
        QVERIFY(converter_.predict(reading, 9).isEmpty());
        QFile journal(QDir::home().filePath(u".anthy/last-record2_default.utf8"_s));
        QVERIFY(journal.open(QIODevice::Append));
        journal.write(
            u"ADD \"PREDICTION\" S\"%1と\" N%2 S\"ピルサト\"\n"_s.arg(reading).arg(now).toUtf8());
        QVERIFY(journal.flush());
        // Anthy sees the change by the journal's time stamp, which counts whole seconds.
        QVERIFY(journal.setFileTime(QDateTime::currentDateTime().addSecs(2),
                                    QFileDevice::FileModificationTime));
        journal.close();
        QCOMPARE(converter_.predict(reading, 9), QStringList{u"ピルサト"_s});
    }

    void commitWithoutConversionIsHarmless()
    {
        AnthyConverter converter;
        converter.commit({0, 1});
        QVERIFY(converter.resizeSegment(0, 1).isEmpty());
        QVERIFY(converter.convert(QString()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAnthyConverter)
#include "test_anthyconverter.moc"
