// SPDX-License-Identifier: MIT
#include "widgets/changedspan.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;

class TestChangedSpan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spanBetween_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("nothing changed") << u"かな"_s << u"かな"_s << 2 << QString() << QString();
        QTest::newRow("both empty") << QString() << QString() << 0 << QString() << QString();
        QTest::newRow("into an empty text")
            << QString() << u"漢字"_s << 0 << QString() << u"漢字"_s;
        QTest::newRow("all removed") << u"漢字"_s << QString() << 0 << u"漢字"_s << QString();
        QTest::newRow("inserted in the middle") << u"ac"_s << u"abc"_s << 1 << QString() << u"b"_s;
        QTest::newRow("removed at the end") << u"abc"_s << u"ab"_s << 2 << u"c"_s << QString();
        // A move spans from where the text left to where it landed.
        QTest::newRow("moved to the end") << u"xyz"_s << u"yzx"_s << 0 << u"xyz"_s << u"yzx"_s;
        QTest::newRow("moved one place on")
            << u"ab-cd"_s << u"acb-d"_s << 1 << u"b-c"_s << u"cb-"_s;
        // The common start is taken first: a repeated character counts once, not twice.
        QTest::newRow("repeat of the character before")
            << u"aa"_s << u"aaa"_s << 2 << QString() << u"a"_s;
        QTest::newRow("line break moved") << u"a\nb"_s << u"ab\n"_s << 1 << u"\nb"_s << u"b\n"_s;
    }

    void spanBetween()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, start);
        QFETCH(QString, removed);
        QFETCH(QString, inserted);
        const ChangedSpan span = ChangedSpan::between(before, after);
        QCOMPARE(span.start, start);
        QCOMPARE(span.removed, removed);
        QCOMPARE(span.inserted, inserted);
        // Putting removed back in place of inserted gives the text before.
        QCOMPARE(QString(after).replace(start, inserted.size(), removed), before);
    }
};

QTEST_GUILESS_MAIN(TestChangedSpan)
#include "test_changedspan.moc"
