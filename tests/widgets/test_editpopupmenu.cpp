// SPDX-License-Identifier: MIT
#include "edit/editmenu.h"
#include "edit/editpopupfacts.h"
#include "widgets/editpopupmenu.h"

#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;

namespace {

// The built menu as text, one action a line: "-" for a separator, "!" before a disabled one,
// "> " before the items of a submenu.
QStringList linesOf(const QMenu &menu, const QString &indent = {})
{
    QStringList lines;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator()) {
            lines.append(indent + u"-"_s);
            continue;
        }
        lines.append(indent + (action->isEnabled() ? u""_s : u"!"_s) + action->text());
        if (action->menu())
            lines += linesOf(*action->menu(), indent + u"> "_s);
    }
    return lines;
}

} // namespace

class TestEditPopupMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtMenu();
    void choices_data();
    void choices();
};

void TestEditPopupMenu::builtMenu()
{
    EditMenu menu;
    menu.buildTagIndex();
    menu.quotes().setUserItem(2, u"> "_s);
    menu.quotes().setUserItem(12, u"A&B"_s);
    prepareEditPopup(menu, EditPopupFacts::of(u"x"_s, 0, 0), {});
    QMenu popup;
    EditPopupMenu::build(popup, menu);
    QCOMPARE(linesOf(popup), (QStringList{u"!元に戻す(&U)\tCtrl+Z, Alt+BackSpace"_s,
                                          u"!やり直し(&R)\tCtrl+Y"_s,
                                          u"再変換(&M)"_s,
                                          u"-"_s,
                                          u"切り取り(&T)"_s,
                                          u"コピー(&C)"_s,
                                          u"引用付きコピー(&Q)\tCtrl+Q"_s,
                                          u"> 登録"_s,
                                          u"> > "_s,
                                          u"> -"_s,
                                          u"> A&&B"_s,
                                          u"貼り付け(&P)\tCtrl+V, Shift+Insert"_s,
                                          u"削除(&D)\tDelete"_s,
                                          u"!改行を削除(&K)"_s,
                                          u"-"_s,
                                          u"すべて選択(&A)\tCtrl+A"_s,
                                          u"日付と時刻(&N)\tF5"_s,
                                          u"ユーザ辞書(&J)"_s,
                                          u"> 登録"_s,
                                          u"-"_s,
                                          u"リンク(&L)"_s,
                                          u"> リンクを開く(&U)"_s,
                                          u"> メールを送る(&M)"_s}));
}

void TestEditPopupMenu::choices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("submenu");
    QTest::addColumn<int>("index");
    QTest::newRow("an edit menu item") << u"すべて選択(&A)\tCtrl+A"_s << 0 << 21;
    QTest::newRow("the last quote mark") << u"> "_s << int(EditMenu::quotesIndex) << 2;
    QTest::newRow("a mail link") << u"メールを送る(&M)"_s << int(EditMenu::linksIndex) << 2;
    QTest::newRow("the dictionary's 登録") << u"登録"_s << int(EditMenu::dicIndex) << 1;
}

void TestEditPopupMenu::choices()
{
    QFETCH(QString, text);
    QFETCH(int, submenu);
    QFETCH(int, index);
    EditMenu menu;
    menu.buildTagIndex();
    menu.quotes().setUserItem(2, u"> "_s);
    prepareEditPopup(menu, EditPopupFacts::of(u"x"_s, 0, 0), {});
    QMenu popup;
    EditPopupMenu::build(popup, menu);
    QString shown;
    for (const QAction *action : popup.findChildren<QAction *>()) {
        if (EditPopupMenu::choiceOf(action) == EditPopupChoice{submenu, index})
            shown = action->text();
    }
    QCOMPARE(shown, text);
}

QTEST_MAIN(TestEditPopupMenu)
#include "test_editpopupmenu.moc"
