#include "settings/browserwindow.h"
#include "settings/userdefwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

namespace {

template <typename T> T *child(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

QFont testFont()
{
    QFont font;
    font.setPointSizeF(9.75);
    return font;
}

} // namespace

class TestSettingsWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userDefWindowLayout()
    {
        UserDefWindow window({u"> "_s, u"あ\nい"_s}, testFont(), nullptr);
        window.show();

        QCOMPARE(window.windowTitle(), u"ユーザ定義"_s);
        QCOMPARE(window.size(), QSize(480, 360));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags().testFlag(Qt::Tool));
        QVERIFY(window.isModal());
        QCOMPARE(window.font().pointSizeF(), 9.75);
        QCOMPARE(child<QLabel>(window, u"lblCaption(0)"_s)->text(), u"引用符："_s);
        QCOMPARE(child<QLabel>(window, u"lblCaption(0)"_s)->geometry(), QRect(0, 4, 64, 20));
        QCOMPARE(child<QLabel>(window, u"lblCaption(1)"_s)->text(), u"ユーザ定義辞書："_s);
        QCOMPARE(child<QLabel>(window, u"lblCaption(1)"_s)->geometry(), QRect(68, 4, 161, 20));
        QCOMPARE(child<QPlainTextEdit>(window, u"txtQuote"_s)->geometry(), QRect(0, 20, 64, 340));
        QCOMPARE(child<QPlainTextEdit>(window, u"txtDic"_s)->geometry(), QRect(68, 20, 412, 340));
        QCOMPARE(child<QPlainTextEdit>(window, u"txtDic"_s)->toPlainText(), u"あ\nい"_s);
        QCOMPARE(window.focusWidget(), child<QPlainTextEdit>(window, u"txtQuote"_s));
    }

    void userDefWindowGivesTheBoxesBack()
    {
        UserDefWindow window({u"> "_s, u"あ"_s}, testFont(), nullptr);
        window.show();
        QTest::keyClicks(child<QPlainTextEdit>(window, u"txtQuote"_s), u"|"_s);
        QTest::keyClick(&window, Qt::Key_Escape);

        QVERIFY(!window.isVisible());
        QCOMPARE(window.values().quotes, u"|> "_s);
        QCOMPARE(window.values().dictionary, u"あ"_s);
    }

    void userDefWindowKeepsABoxItMayNotSaveReadOnly()
    {
        UserDefinitions values{u"> "_s, QString()};
        values.dictionaryEditable = false;
        UserDefWindow window(values, testFont(), nullptr);

        QVERIFY(child<QPlainTextEdit>(window, u"txtDic"_s)->isReadOnly());
        QVERIFY(!child<QPlainTextEdit>(window, u"txtQuote"_s)->isReadOnly());
        QVERIFY(!window.values().dictionaryEditable);
        QVERIFY(window.values().quotesEditable);
    }

    void browserWindowLayout()
    {
        BrowserWindow window(BrowserSettings(u"N\x1Du\x1Dp\x1Dq\r\n"_s), testFont(), nullptr);
        window.show();

        QCOMPARE(window.windowTitle(), u"ブラウザ起動設定"_s);
        QCOMPARE(window.size(), QSize(480, 240));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags().testFlag(Qt::Tool));
        QCOMPARE(child<QListWidget>(window, u"lstName"_s)->geometry(), QRect(0, 0, 128, 240));
        QCOMPARE(child<QLineEdit>(window, u"txtName"_s)->geometry(), QRect(128, 0, 96, 20));
        QCOMPARE(child<QLineEdit>(window, u"txtURL"_s)->geometry(), QRect(224, 0, 256, 20));
        QCOMPARE(child<QPlainTextEdit>(window, u"txtVar"_s)->geometry(), QRect(128, 20, 352, 220));
        QCOMPARE(window.focusWidget(), child<QListWidget>(window, u"lstName"_s));
        QCOMPARE(child<QListWidget>(window, u"lstName"_s)->currentRow(), 0);
        QCOMPARE(child<QLineEdit>(window, u"txtName"_s)->text(), u"N"_s);
        QCOMPARE(child<QLineEdit>(window, u"txtURL"_s)->text(), u"u"_s);
        QCOMPARE(child<QPlainTextEdit>(window, u"txtVar"_s)->toPlainText(), u"p\nq"_s);
    }

    void browserWindowNameOverThePlaceholder()
    {
        BrowserWindow window(BrowserSettings(QString()), testFont(), nullptr);
        window.show();
        auto *names = child<QListWidget>(window, u"lstName"_s);
        auto *name = child<QLineEdit>(window, u"txtName"_s);

        name->selectAll();
        QTest::keyClicks(name, u"Web"_s);
        QTest::keyClicks(child<QLineEdit>(window, u"txtURL"_s), u"https://w/?q="_s);

        QCOMPARE(names->count(), 2);
        QCOMPARE(names->item(0)->text(), u"Web"_s);
        QCOMPARE(names->item(1)->text(), u"新しいアイテム"_s);
        QCOMPARE(names->currentRow(), 0);
        QCOMPARE(window.settings().fileText(), u"Web\x1Dhttps://w/?q=\x1D\r\n"_s);

        names->setCurrentRow(1);
        QCOMPARE(name->text(), u"新しいアイテム"_s);
        QCOMPARE(child<QLineEdit>(window, u"txtURL"_s)->text(), QString());
    }

    void browserWindowDeleteKey_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("names");

        const QString placeholder = u"新しいアイテム"_s;
        QTest::newRow("on the placeholder nothing is asked")
            << 2 << true << QStringList{} << QStringList{u"A"_s, u"B"_s, placeholder};
        QTest::newRow("No keeps the row")
            << 0 << false << QStringList{u"項目「A」を削除しますか？"_s}
            << QStringList{u"A"_s, u"B"_s, placeholder};
        QTest::newRow("Yes removes the row")
            << 1 << true << QStringList{u"項目「B」を削除しますか？"_s}
            << QStringList{u"A"_s, placeholder};
    }

    void browserWindowDeleteKey()
    {
        QFETCH(int, row);
        QFETCH(bool, answer);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, names);
        QStringList asked;
        BrowserWindow window(BrowserSettings(u"A\x1D\x61\x1D\r\nB\x1D\x62\x1D\r\n"_s), testFont(),
                             nullptr, [&](QWidget *, const QString &question) {
                                 asked.append(question);
                                 return answer;
                             });
        window.show();
        auto *list = child<QListWidget>(window, u"lstName"_s);
        list->setCurrentRow(row);
        const QString boxName = child<QLineEdit>(window, u"txtName"_s)->text();

        QTest::keyClick(list, Qt::Key_Delete);

        QCOMPARE(asked, questions);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown.append(list->item(i)->text());
        QCOMPARE(shown, names);
        QCOMPARE(child<QLineEdit>(window, u"txtName"_s)->text(), boxName);
        if (answer && !questions.isEmpty()) {
            QCOMPARE(list->currentRow(), -1);
            QCOMPARE(list->selectedItems().size(), 0);
        }
    }
};

QTEST_MAIN(TestSettingsWindows)
#include "test_settingswindows.moc"
