// SPDX-License-Identifier: MIT
#include "edit/editmenu.h"
#include "input/listmenus.h"
#include "input/optionmenu.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace pelisato;
using namespace Qt::StringLiterals;

namespace {

enum class Reader { Quote, Dic, Browser };

int fill(Reader reader, OptionMenu &menu, int first, const SettingsFolder &settings)
{
    switch (reader) {
    case Reader::Quote:
        return FillQuoteMenu(menu, first, settings);
    case Reader::Dic:
        return FillDicMenu(menu, first, settings);
    case Reader::Browser:
        return FillBrowserMenu(menu, first, settings);
    }
    return 0;
}

QString fileOf(Reader reader)
{
    switch (reader) {
    case Reader::Quote:
        return u"Quote.ini"_s;
    case Reader::Dic:
        return u"UserDic.ini"_s;
    case Reader::Browser:
        return u"Browse.ini"_s;
    }
    return {};
}

// One field of every visible item from first on.
QStringList visible(const OptionMenu &menu, int first, QString OptionItem::*field)
{
    QStringList texts;
    for (qsizetype i = first; i < menu.items().size(); ++i)
        if (menu.items()[i].visible)
            texts.append(menu.items()[i].*field);
    return texts;
}

QStringList visibleCaptions(const OptionMenu &menu, int first)
{
    return visible(menu, first, &OptionItem::caption);
}

} // namespace

class TestListMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void readerShowsEveryLine_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("first");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("tags");

        QTest::newRow("dictionary A&B and - from 12")
            << Reader::Dic << QByteArray("A&B\r\n-") << 12 << QStringList{u"A&&B"_s, u"- "_s}
            << QStringList{u"A&B"_s, u"-"_s};
        QTest::newRow("quote marks keep their spaces")
            << Reader::Quote << QByteArray("> \r\n  ") << 12 << QStringList{u"> "_s, u"  "_s}
            << QStringList{u"> "_s, u"  "_s};
        QTest::newRow("browser entry: the name shown, the whole line its Tag")
            << Reader::Browser
            << QByteArray("N\x1D"
                          "C:\\Tools\\view.exe\x1D\r\n")
            << 0 << QStringList{u"N"_s}
            << QStringList{u"N\x1D"
                           "C:\\Tools\\view.exe\x1D"_s};
        QTest::newRow("browser name keeps & as the access key")
            << Reader::Browser << QByteArray("A&B\x1Du\x1D\r\n") << 0 << QStringList{u"A&B"_s}
            << QStringList{u"A&B\x1Du\x1D"_s};
        QTest::newRow("browser line without GS is all name")
            << Reader::Browser << QByteArray("x\r\n") << 0 << QStringList{u"x"_s}
            << QStringList{u"x"_s};
        QTest::newRow("empty browser line shows an empty caption")
            << Reader::Browser << QByteArray("\r\nN\x1Du\x1D\r\n") << 12
            << QStringList{QString(), u"N"_s} << QStringList{QString(), u"N\x1Du\x1D"_s};
        QTest::newRow("browser name - is no separator")
            << Reader::Browser << QByteArray("-\x1Du\x1D\r\n") << 0 << QStringList{u"- "_s}
            << QStringList{u"-\x1Du\x1D"_s};
        QTest::newRow("a break after the last line adds no line")
            << Reader::Dic << QByteArray("a\r\n") << 0 << QStringList{u"a"_s}
            << QStringList{u"a"_s};
        QTest::newRow("an empty line between entries is an entry")
            << Reader::Dic << QByteArray("a\r\n\r\nb") << 0
            << QStringList{u"a"_s, QString(), u"b"_s} << QStringList{u"a"_s, QString(), u"b"_s};
        QTest::newRow("a lone CR or LF ends a line")
            << Reader::Dic << QByteArray("a\rb\nc") << 0 << QStringList{u"a"_s, u"b"_s, u"c"_s}
            << QStringList{u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("bytes that are not code page 932 are marked")
            << Reader::Dic << QByteArray("a\xFD\r\n\x82\xA0") << 0
            << QStringList{u"a\uFFFD"_s, u"あ"_s} << QStringList{u"a\uFFFD"_s, u"あ"_s};
        QTest::newRow("NUL inside a line")
            << Reader::Quote << QByteArray("a\0b", 3) << 0 << QStringList{QString(u"a\0b"_s)}
            << QStringList{QString(u"a\0b"_s)};
    }

    void readerShowsEveryLine()
    {
        QFETCH(Reader, reader);
        QFETCH(QByteArray, bytes);
        QFETCH(int, first);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, tags);
        write(fileOf(reader), bytes);
        OptionMenu menu;

        QCOMPARE(fill(reader, menu, first, settings()), int(captions.size()));

        QCOMPARE(menu.items().size(), first + captions.size());
        QCOMPARE(visibleCaptions(menu, first), captions);
        QCOMPARE(visible(menu, first, &OptionItem::tag), tags);
    }

    // Five quote marks, then the file as the row gives it, read into the edit submenu's range.
    void laterFillOfTheSameMenu_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QStringList>("captions");

        QTest::newRow("two lines hide items 14 to 16")
            << QByteArray("x\r\ny") << false << QStringList{u"x"_s, u"y"_s};
        QTest::newRow("empty file hides items 12 to 16") << QByteArray() << false << QStringList{};
        QTest::newRow("missing file leaves the menu as it was")
            << QByteArray() << true << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    }

    void laterFillOfTheSameMenu()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, missing);
        QFETCH(QStringList, captions);
        OptionMenu menu;
        write(u"Quote.ini"_s, "1\r\n2\r\n3\r\n4\r\n5\r\n");
        QCOMPARE(FillQuoteMenu(menu, 12, settings()), 5);
        QFile::remove(dir_->filePath(u"Quote.ini"_s));
        if (!missing)
            write(u"Quote.ini"_s, bytes);

        FillQuoteMenu(menu, 12, settings());

        QCOMPARE(menu.items().size(), 17);
        QCOMPARE(visibleCaptions(menu, 12), captions);
        QCOMPARE(menu.items()[16].caption, u"5"_s); // hidden items keep their captions
    }

    void browserEntriesAfterAnOptionPopupOfEightItems()
    {
        OptionMenu menu;
        menu.fill({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s});
        write(u"Browse.ini"_s, "P\x1Du\x1D\r\nQ\x1Du\x1D\r\nR\x1Du\x1D\r\n");

        QCOMPARE(FillBrowserMenu(menu, 0, settings()), 3);

        QCOMPARE(menu.items().size(), 8);
        QCOMPARE(visibleCaptions(menu, 0), (QStringList{u"P"_s, u"Q"_s, u"R"_s}));
    }

    void emptyFileFromIndexZeroLeavesThePreviousOptions()
    {
        OptionMenu menu;
        menu.fill({u"ヵ"_s, u"が"_s});
        write(u"UserDic.ini"_s, "");

        QCOMPARE(FillDicMenu(menu, 0, settings()), 0);

        QCOMPARE(visibleCaptions(menu, 0), (QStringList{u"ヵ"_s, u"が"_s}));
    }

    void missingFileReportsNoFile()
    {
        OptionMenu menu;
        QCOMPARE(FillBrowserMenu(menu, 0, settings()), -1);
        QCOMPARE(menu.items().size(), 1);
    }

    void malformedFilesLoadWhatTheyCan_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("firstCaption");
        QTest::addColumn<int>("tagSize");

        QByteArray manyLines;
        while (manyLines.size() < 10 * 1024 * 1024)
            manyLines += QByteArray("\x82\xA0\x1Dh\xFFt\0p\r\n", 10);
        QByteArray oneLongLine("N");
        for (int i = 0; i < 5000; ++i)
            oneLongLine += "\x1Dp=";
        QByteArray hugeLine(10 * 1024 * 1024, 'x');

        QTest::newRow("10 MB of short lines") << manyLines << maxListItems << u"あ"_s << 7;
        QTest::newRow("a line of thousands of fields") << oneLongLine << 1 << u"N"_s << 15001;
        QTest::newRow("one line of 10 MB: its first MiB, the caption cut")
            << hugeLine << 1 << QString(maxCaptionLength, u'x') + u'…'
            << int(SettingsFolder::maxEditableSize);
    }

    void malformedFilesLoadWhatTheyCan()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, shown);
        QFETCH(QString, firstCaption);
        QFETCH(int, tagSize);
        write(u"Browse.ini"_s, bytes);
        OptionMenu menu;

        QCOMPARE(FillBrowserMenu(menu, 0, settings()), shown);

        QCOMPARE(menu.items().size(), shown);
        QCOMPARE(menu.items()[0].caption, firstCaption);
        QCOMPARE(menu.items()[0].tag.size(), tagSize);
    }

    // The same readers fill the edit menu's submenus behind their fixed items.
    void readersFillTheEditSubmenus()
    {
        EditMenu edit;
        write(u"Quote.ini"_s, "> \r\n-\r\n| ");
        write(u"UserDic.ini"_s, "A&B");
        write(u"Browse.ini"_s, "-\x1Du\x1D\r\n");
        FillQuoteMenu(edit.quotes(), 12, settings());
        write(u"Quote.ini"_s, "&");

        FillQuoteMenu(edit.quotes(), 12, settings());
        FillDicMenu(edit.dics(), 12, settings());
        FillBrowserMenu(edit.links(), 12, settings());

        QCOMPARE(edit.quotes().find(12)->caption, u"&&"_s);
        QVERIFY(edit.quotes().find(12)->visible);
        QVERIFY(!edit.quotes().find(13)->visible);
        QVERIFY(!edit.quotes().find(14)->visible);
        QCOMPARE(edit.quotes().find(1)->tag, u"Def"_s);
        QVERIFY(edit.quotes().find(11)->isSeparator());
        QCOMPARE(edit.dics().find(12)->caption, u"A&&B"_s);
        QCOMPARE(edit.links().find(12)->tag, u"-\x1Du\x1D"_s);
        QVERIFY(!edit.links().find(12)->isSeparator());
        QCOMPARE(edit.links().find(1)->tag, u"URL"_s);
    }

private:
    SettingsFolder settings() const { return SettingsFolder(dir_->path() + u'/'); }

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir_->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(TestListMenus)
#include "test_listmenus.moc"
