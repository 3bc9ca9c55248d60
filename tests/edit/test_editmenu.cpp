// SPDX-License-Identifier: MIT
#include "edit/editmenu.h"

#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

class TestEditMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuOrderAndSeparators()
    {
        EditMenu menu;
        QList<int> indexes;
        for (const EditMenuItem &item : menu.items())
            indexes.append(item.index);
        QCOMPARE(indexes,
                 (QList<int>{1, 2, 3, 101, 11, 12, 13, 14, 15, 16, 102, 21, 31, 51, 103, 41}));
        QVERIFY(menu.item(102)->isSeparator());
        QVERIFY(!menu.item(4));
    }

    void captionsHoldTheShortcutTextAfterATab_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::newRow("undo, two shortcuts") << 1 << u"元に戻す(&U)\tCtrl+Z, Alt+BackSpace"_s;
        QTest::newRow("redo") << 2 << u"やり直し(&R)\tCtrl+Y"_s;
        QTest::newRow("reconvert, no shortcut") << 3 << u"再変換(&M)"_s;
        QTest::newRow("paste") << 14 << u"貼り付け(&P)\tCtrl+V, Shift+Insert"_s;
        QTest::newRow("date") << 31 << u"日付と時刻(&N)\tF5"_s;
    }
    void captionsHoldTheShortcutTextAfterATab()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        EditMenu menu;
        QCOMPARE(menu.item(index)->caption, caption);
    }

    void tagIndexHasThirteenCommandsAndNoSeparator()
    {
        EditMenu menu;
        QVERIFY(menu.tagIndex().isEmpty());
        menu.buildTagIndex();
        QCOMPARE(menu.tagIndex().size(), 13);
        QCOMPARE(menu.indexOfTag(u"Undo"_s), 1);
        QCOMPARE(menu.indexOfTag(u"Date"_s), 31);
        QCOMPARE(menu.indexOfTag(u"Link"_s), 41);
        QCOMPARE(menu.indexOfTag(u"-"_s), -1);
        QCOMPARE(menu.indexOfTag(u"Def"_s), -1); // submenus are not indexed
    }

    void submenusHoldTheirFixedItems()
    {
        EditMenu menu;
        QCOMPARE(menu.submenuOf(13), &menu.quotes());
        QCOMPARE(menu.submenuOf(51), &menu.dics());
        QCOMPARE(menu.submenuOf(41), &menu.links());
        QVERIFY(!menu.submenuOf(12));
        QCOMPARE(menu.links().find(2)->caption, u"メールを送る(&M)"_s);
        QCOMPARE(menu.links().find(2)->tag, u"Mail"_s);
        QCOMPARE(menu.dics().find(1)->tag, u"Def"_s);
        QVERIFY(menu.dics().find(11)->isSeparator());
        QVERIFY(!menu.dics().find(2));
        QCOMPARE(menu.quotes().items().size(), 3);
    }

    void submenuGrowsOnDemandAndHidesSurplus()
    {
        EditMenu menu;
        EditSubmenu &dics = menu.dics();
        QVERIFY(!dics.item(14).visible); // created hidden
        dics.setUserItem(12, u"A&B"_s);
        dics.setUserItem(13, u"-"_s);
        QCOMPARE(dics.find(12)->caption, u"A&&B"_s);
        QCOMPARE(dics.find(12)->tag, u"A&B"_s);
        QCOMPARE(dics.find(13)->caption, u"- "_s);
        QVERIFY(!dics.find(13)->isSeparator());
        dics.hideFrom(13);
        QVERIFY(dics.find(12)->visible);
        QVERIFY(!dics.find(13)->visible);
        QCOMPARE(dics.items().size(), 5); // 1, 11, 12, 13, 14: never removed
        QVERIFY(dics.find(1)->visible);
    }
};

QTEST_GUILESS_MAIN(TestEditMenu)
#include "test_editmenu.moc"
