// SPDX-License-Identifier: MIT
#include "core/keyboard.h"
#include "desktop/startupwork.h"

#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

class TestStartUpWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The start-up thread makes the key tables from those the build wrote out, while the main
    // thread works on; a key press must find in them exactly what registering them here gives.
    void keyTablesFromTheWorkerEqualThoseBuiltHere()
    {
        StartUpWork work;
        const KeyRegistry here = Keyboard::buildKeyTables(); // side by side with the worker
        work.waitForFonts();
        const KeyRegistry fromWorker = work.takeKeyTables();

        QVERIFY(here.entryCount() > 0);
        QCOMPARE(fromWorker.keyTable(), here.keyTable());
        QVERIFY(fromWorker.codeKeys() == here.codeKeys());
        for (const QString &text :
             {u"か"_s, u"ｶﾞ"_s, u"Kあ"_s, u"ア"_s, u"ぴゃ"_s, u"x"_s, u"漢"_s, u"😀"_s})
            QCOMPARE(fromWorker.FindKeyEntry(text), here.FindKeyEntry(text));
    }
};

QTEST_GUILESS_MAIN(TestStartUpWork)
#include "test_startupwork.moc"
