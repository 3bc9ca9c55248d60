// SPDX-License-Identifier: MIT
#include "edit/editmenu.h"
#include "edit/editpopupfacts.h"
#include "input/listmenus.h"

#include <QFile>
#include <QTemporaryDir>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;

class TestEditPopup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void enabledAndCaptions_data();
    void enabledAndCaptions();
    void captionsFollowEachPopup();
    void listSeparator_data();
    void listSeparator();
    void quoteFileWithoutLinesShowsNoSeparator();
};

namespace {

// The Tags of the disabled items of the edit menu, in menu order.
QStringList disabledTags(const EditMenu &menu)
{
    QStringList tags;
    for (const EditMenuItem &item : menu.items())
        if (!item.enabled)
            tags.append(item.tag);
    return tags;
}

QString captionOf(const EditMenu &menu, const QString &tag)
{
    return menu.item(menu.indexOfTag(tag))->caption;
}

} // namespace

void TestEditPopup::enabledAndCaptions_data()
{
    // Every item not listed under disabled is enabled.
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("undoDepth");
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("copy");
    const QString all = u"全て"_s;
    QTest::newRow("nothing selected right after start")
        << QString() << 0 << 0 << QStringList{u"Undo"_s,       u"Redo"_s,         u"Reconvert"_s,
                                              u"QuotedCopy"_s, u"DeleteReturn"_s, u"Link"_s}
        << all + u"切り取り(&T)"_s << all + u"コピー(&C)"_s;
    QTest::newRow("a one-line selection")
        << u"abc"_s << 0 << 0 << QStringList{u"Undo"_s, u"Redo"_s, u"DeleteReturn"_s}
        << u"切り取り(&T)"_s << u"コピー(&C)"_s;
    QTest::newRow("a two-line selection")
        << u"ab\ncd"_s << 0 << 0 << QStringList{u"Undo"_s, u"Redo"_s} << u"切り取り(&T)"_s
        << u"コピー(&C)"_s;
    QTest::newRow("two edits and one undo")
        << QString() << 1 << 2
        << QStringList{u"Reconvert"_s, u"QuotedCopy"_s, u"DeleteReturn"_s, u"Link"_s}
        << all + u"切り取り(&T)"_s << all + u"コピー(&C)"_s;
    QTest::newRow("two edits, nothing undone")
        << QString() << 2 << 2
        << QStringList{u"Redo"_s, u"Reconvert"_s, u"QuotedCopy"_s, u"DeleteReturn"_s, u"Link"_s}
        << all + u"切り取り(&T)"_s << all + u"コピー(&C)"_s;
}

void TestEditPopup::enabledAndCaptions()
{
    QFETCH(QString, selection);
    QFETCH(int, undoDepth);
    QFETCH(int, records);
    QFETCH(QStringList, disabled);
    QFETCH(QString, cut);
    QFETCH(QString, copy);
    EditMenu menu;
    menu.buildTagIndex();
    prepareEditPopup(menu, EditPopupFacts::of(selection, undoDepth, records), {});
    QCOMPARE(disabledTags(menu), disabled);
    QCOMPARE(captionOf(menu, u"Cut"_s), cut);
    QCOMPARE(captionOf(menu, u"Copy"_s), copy);
    QCOMPARE(captionOf(menu, u"Paste"_s), u"貼り付け(&P)\tCtrl+V, Shift+Insert"_s);
}

void TestEditPopup::captionsFollowEachPopup()
{
    EditMenu menu;
    menu.buildTagIndex();
    prepareEditPopup(menu, EditPopupFacts::of(QString(), 0, 0), {});
    prepareEditPopup(menu, EditPopupFacts::of(u"x"_s, 1, 1), {});
    QCOMPARE(captionOf(menu, u"Copy"_s), u"コピー(&C)"_s);
    QVERIFY(!disabledTags(menu).contains(u"Undo"_s));
}

void TestEditPopup::listSeparator_data()
{
    // The list lengths of two popups in a row (-1: the file is missing).
    QTest::addColumn<int>("firstList");
    QTest::addColumn<int>("secondList");
    QTest::addColumn<bool>("separator");
    QTest::newRow("no list ever read") << -1 << -1 << false;
    QTest::newRow("a list without lines") << 0 << 0 << false;
    QTest::newRow("a list of two") << -1 << 2 << true;
    QTest::newRow("a list emptied after a list of two") << 2 << 0 << false;
    QTest::newRow("a list of two then a missing file") << 2 << -1 << true;
}

void TestEditPopup::listSeparator()
{
    QFETCH(int, firstList);
    QFETCH(int, secondList);
    QFETCH(bool, separator);
    EditMenu menu;
    menu.buildTagIndex();
    // A reader's effect: lines from item 12 on, later items hidden; a missing file changes nothing.
    auto fillWith = [](int lines) {
        return [lines](EditMenu &m) {
            if (lines < 0)
                return;
            for (EditSubmenu *submenu : {&m.quotes(), &m.dics(), &m.links()}) {
                for (int i = 0; i < lines; ++i)
                    submenu->setUserItem(12 + i, u"mark"_s);
                submenu->hideFrom(12 + lines);
            }
        };
    };
    prepareEditPopup(menu, {}, fillWith(firstList));
    prepareEditPopup(menu, {}, fillWith(secondList));
    for (EditSubmenu *submenu : {&menu.quotes(), &menu.dics(), &menu.links()}) {
        QCOMPARE(submenu->find(11)->visible, separator);
        QVERIFY(submenu->find(1)->visible);
    }
}

void TestEditPopup::quoteFileWithoutLinesShowsNoSeparator()
{
    QTemporaryDir folder;
    const SettingsFolder settings(folder.path() + u'/');
    auto readQuotes = [&settings](EditMenu &m) { FillQuoteMenu(m.quotes(), 12, settings); };
    EditMenu menu;
    menu.buildTagIndex();
    QVERIFY(settings.save(u"Quote.ini"_s, u"> \r\n| \r\n"_s));
    prepareEditPopup(menu, {}, readQuotes);
    QVERIFY(menu.quotes().find(11)->visible);
    QVERIFY(settings.save(u"Quote.ini"_s, QString()));
    prepareEditPopup(menu, {}, readQuotes);
    QVERIFY(!menu.quotes().find(11)->visible);
    QVERIFY(!menu.quotes().find(12)->visible);
    QVERIFY(menu.quotes().find(1)->visible);
}

QTEST_GUILESS_MAIN(TestEditPopup)
#include "test_editpopupfacts.moc"
