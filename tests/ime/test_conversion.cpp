// SPDX-License-Identifier: MIT
#include "ime/conversion.h"
#include "support/fakeconverter.h"

#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

// Conversion over the scripted converter: what the user sees (text, segments, candidates) and
// what reaches the engine (resizes, commits).
class TestConversion final : public QObject
{
    Q_OBJECT

private:
    // わたしの|なまえ: two segments with a few candidates each.
    static void script(FakeConverter &fake)
    {
        fake.addSplit(u"わたしのなまえ"_s, {u"わたしの"_s, u"なまえ"_s});
        fake.addWord(u"わたしの"_s, {u"私の"_s, u"渡しの"_s, u"わたしの"_s});
        fake.addWord(u"なまえ"_s, {u"名前"_s, u"なまえ"_s});
        fake.addWord(u"わたし"_s, {u"私"_s, u"渡し"_s});
        fake.addWord(u"のなまえ"_s, {u"野名前"_s});
        fake.addWord(u"わたしのな"_s, {u"私のな"_s});
        fake.addWord(u"まえ"_s, {u"前"_s, u"まえ"_s});
    }

private Q_SLOTS:
    void startShowsFirstCandidates()
    {
        FakeConverter fake;
        script(fake);
        Conversion conversion(fake);
        QVERIFY(conversion.start(u"わたしのなまえ"_s));
        QVERIFY(conversion.isActive());
        QCOMPARE(conversion.text(), u"私の名前"_s);
        QCOMPARE(conversion.reading(), u"わたしのなまえ"_s);
        QCOMPARE(conversion.segmentCount(), 2);
        QCOMPARE(conversion.currentSegment(), 0);
        QCOMPARE(conversion.segmentStart(1), 2);
        QCOMPARE(conversion.segmentLength(1), 2);
        QCOMPARE(conversion.segmentReading(1), u"なまえ"_s);
        QCOMPARE(conversion.candidates(), QStringList({u"私の"_s, u"渡しの"_s, u"わたしの"_s}));
        QCOMPARE(conversion.candidateIndex(), 0);
    }

    void startFails_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QString>("reading");
        QTest::newRow("engine unavailable") << false << false << u"かんじ"_s;
        QTest::newRow("engine returns no segments") << true << true << u"かんじ"_s;
        QTest::newRow("empty reading") << true << false << QString();
    }

    void startFails()
    {
        QFETCH(bool, available);
        QFETCH(bool, failing);
        QFETCH(QString, reading);
        FakeConverter fake;
        fake.setAvailable(available);
        fake.setFailing(failing);
        Conversion conversion(fake);
        QVERIFY(!conversion.start(reading));
        QVERIFY(!conversion.isActive());
        QCOMPARE(conversion.text(), QString());
        QCOMPARE(conversion.segmentCount(), 0);
        QCOMPARE(conversion.candidates(), QStringList());
        QCOMPARE(conversion.candidateIndex(), -1);
        // Keys pressed while inactive must neither crash nor reach the engine.
        conversion.nextCandidate();
        conversion.previousCandidate();
        conversion.selectCandidate(0);
        conversion.nextSegment();
        conversion.growSegment();
        conversion.shrinkSegment();
        QVERIFY(fake.resizes().isEmpty());
        QCOMPARE(conversion.commit(), QString());
        QVERIFY(fake.commits().isEmpty());
        // The reading typed is never lost.
        QCOMPARE(conversion.cancel(), reading);
    }

    void candidatesWrap()
    {
        FakeConverter fake;
        script(fake);
        Conversion conversion(fake);
        conversion.start(u"わたしのなまえ"_s);
        conversion.previousCandidate();
        QCOMPARE(conversion.candidateIndex(), 2);
        QCOMPARE(conversion.text(), u"わたしの名前"_s);
        QCOMPARE(conversion.segmentLength(0), 4);
        QCOMPARE(conversion.segmentStart(1), 4);
        conversion.nextCandidate();
        QCOMPARE(conversion.candidateIndex(), 0);
        conversion.nextCandidate();
        QCOMPARE(conversion.text(), u"渡しの名前"_s);
    }

    void singleCandidateWrapsToItself()
    {
        FakeConverter fake; // an unscripted reading has itself as its only candidate
        Conversion conversion(fake);
        conversion.start(u"ぱ"_s);
        conversion.nextCandidate();
        conversion.previousCandidate();
        QCOMPARE(conversion.candidateIndex(), 0);
        QCOMPARE(conversion.text(), u"ぱ"_s);
    }

    void selectCandidate_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("in range") << 2 << 2;
        QTest::newRow("negative ignored") << -1 << 1;
        QTest::newRow("past the end ignored") << 3 << 1;
    }

    void selectCandidate()
    {
        QFETCH(int, index);
        QFETCH(int, expected);
        FakeConverter fake;
        script(fake);
        Conversion conversion(fake);
        conversion.start(u"わたしのなまえ"_s);
        conversion.nextCandidate();
        conversion.selectCandidate(index);
        QCOMPARE(conversion.candidateIndex(), expected);
    }

    void segmentMovesStopAtTheEnds()
    {
        FakeConverter fake;
        script(fake);
        Conversion conversion(fake);
        conversion.start(u"わたしのなまえ"_s);
        conversion.previousSegment();
        QCOMPARE(conversion.currentSegment(), 0);
        conversion.nextSegment();
        QCOMPARE(conversion.currentSegment(), 1);
        QCOMPARE(conversion.candidates(), QStringList({u"名前"_s, u"なまえ"_s}));
        conversion.nextSegment();
        QCOMPARE(conversion.currentSegment(), 1);
        // Each segment keeps its own choice.
        conversion.nextCandidate();
        conversion.previousSegment();
        QCOMPARE(conversion.candidateIndex(), 0);
        QCOMPARE(conversion.text(), u"私のなまえ"_s);
    }

    void resize_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<bool>("grow");
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("resizeCalls");
        QTest::newRow("shrink first")
            << 0 << false << QStringList{u"わたし"_s, u"のなまえ"_s} << u"私野名前"_s << 1;
        QTest::newRow("grow first")
            << 0 << true << QStringList{u"わたしのな"_s, u"まえ"_s} << u"私のな前"_s << 1;
        QTest::newRow("shrink last splits it")
            << 1 << false << QStringList{u"わたしの"_s, u"なま"_s, u"え"_s} << u"私のなまえ"_s << 1;
        QTest::newRow("grow last does nothing")
            << 1 << true << QStringList{u"わたしの"_s, u"なまえ"_s} << u"私の名前"_s << 0;
    }

    void resize()
    {
        QFETCH(int, segment);
        QFETCH(bool, grow);
        QFETCH(QStringList, readings);
        QFETCH(QString, text);
        QFETCH(int, resizeCalls);
        FakeConverter fake;
        script(fake);
        Conversion conversion(fake);
        conversion.start(u"わたしのなまえ"_s);
        if (segment == 1)
            conversion.nextSegment();
        if (grow)
            conversion.growSegment();
        else
            conversion.shrinkSegment();
        QCOMPARE(fake.resizes().size(), resizeCalls);
        QStringList shown;
        for (int i = 0; i < conversion.segmentCount(); ++i)
            shown.append(conversion.segmentReading(i));
        QCOMPARE(shown, readings);
        QCOMPARE(conversion.text(), text);
        QCOMPARE(conversion.currentSegment(), segment);
    }

    void resizeKeepsEarlierChoices()
    {
        FakeConverter fake;
        script(fake);
        fake.addSplit(u"わたしのなまえ"_s, {u"わたし"_s, u"の"_s, u"なまえ"_s});
        Conversion conversion(fake);
        conversion.start(u"わたしのなまえ"_s);
        conversion.nextCandidate(); // 渡し
        conversion.nextSegment();
        conversion.growSegment(); // の + な
        QCOMPARE(conversion.segmentReading(1), u"のな"_s);
        QCOMPARE(conversion.text(), u"渡しのな前"_s);
        QCOMPARE(conversion.candidateIndex(), 0);
    }

    void refusedResizeKeepsChoices()
    {
        FakeConverter fake;
        script(fake);
        fake.setRefusingResize(true);
        Conversion conversion(fake);
        conversion.start(u"わたしのなまえ"_s);
        conversion.nextCandidate();
        conversion.growSegment();
        QCOMPARE(fake.resizes().size(), 1);
        QCOMPARE(conversion.text(), u"渡しの名前"_s);
        QCOMPARE(conversion.candidateIndex(), 1);
    }

    void shrinkingAOneCharacterSegmentDoesNothing()
    {
        FakeConverter fake;
        Conversion conversion(fake);
        conversion.start(u"ね"_s);
        conversion.shrinkSegment();
        QVERIFY(fake.resizes().isEmpty());
        QCOMPARE(conversion.text(), u"ね"_s);
    }

    void commitRecordsChoices()
    {
        FakeConverter fake;
        script(fake);
        Conversion conversion(fake);
        conversion.start(u"わたしのなまえ"_s);
        conversion.nextCandidate();
        conversion.nextSegment();
        conversion.selectCandidate(1);
        QCOMPARE(conversion.commit(), u"渡しのなまえ"_s);
        QVERIFY(!conversion.isActive());
        QCOMPARE(fake.commits().size(), 1);
        QCOMPARE(fake.commits()[0].readings, QStringList({u"わたしの"_s, u"なまえ"_s}));
        QCOMPARE(fake.commits()[0].chosen, QList<int>({1, 1}));
        // A second commit has nothing left to commit.
        QCOMPARE(conversion.commit(), QString());
        QCOMPARE(fake.commits().size(), 1);
    }

    void cancelReturnsReadingAndTeachesNothing()
    {
        FakeConverter fake;
        script(fake);
        Conversion conversion(fake);
        conversion.start(u"わたしのなまえ"_s);
        conversion.nextCandidate();
        conversion.shrinkSegment();
        QCOMPARE(conversion.cancel(), u"わたしのなまえ"_s);
        QVERIFY(!conversion.isActive());
        QCOMPARE(conversion.text(), QString());
        QVERIFY(fake.commits().isEmpty());
    }

    void segmentWithoutCandidatesShowsItsReading()
    {
        // An engine may return a segment it has no word for.
        class EmptyCandidates final : public KanaKanjiConverter
        {
        public:
            bool isAvailable() const override { return true; }
            QList<ConversionSegment> convert(const QString &reading) override
            {
                return {{reading, {}}};
            }
            QList<ConversionSegment> resizeSegment(int, int) override { return {}; }
            void commit(const QList<int> &) override {}
        } engine;
        Conversion conversion(engine);
        QVERIFY(conversion.start(u"ゐ"_s));
        QCOMPARE(conversion.text(), u"ゐ"_s);
        QCOMPARE(conversion.candidates(), QStringList{u"ゐ"_s});
    }

    void restartReplacesConversion()
    {
        FakeConverter fake;
        script(fake);
        Conversion conversion(fake);
        conversion.start(u"わたしのなまえ"_s);
        conversion.nextSegment();
        QVERIFY(conversion.start(u"まえ"_s));
        QCOMPARE(conversion.currentSegment(), 0);
        QCOMPARE(conversion.segmentCount(), 1);
        QCOMPARE(conversion.text(), u"前"_s);
    }
};

QTEST_GUILESS_MAIN(TestConversion)
#include "test_conversion.moc"
