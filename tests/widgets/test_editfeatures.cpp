// SPDX-License-Identifier: MIT
#include "edit/editmenu.h"
#include "edit/linklauncher.h"
#include "edit/plaintextedittext.h"
#include "input/textareacallouts.h"
#include "input/undohistory.h"
#include "platform/keysender.h"
#include "platform/keystate.h"
#include "support/recordingclipboard.h"
#include "support/recordinglinkdesktop.h"
#include "support/recordingoutput.h"
#include "widgets/editfeatures.h"
#include "widgets/textarea.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

namespace {

// The edit features over a text area, with the settings files in a folder of their own (not
// the program's), the dictionary's output, the links' desktop and the window opener recorded.
struct Fixture
{
    QTemporaryDir program;
    QTemporaryDir settingsDir;
    TextArea area;
    EditMenu menu;
    FocusKeySender keys{&area};
    ApplicationKeyState keyState{&keys};
    TextAreaCallOuts callOuts;
    PlainTextEditText text{&area};
    RecordingClipboard clipboard;
    UndoHistory history;
    RecordingOutput output;
    RecordingLinkDesktop desktop;
    LinkLauncher links{desktop, clipboard, [this] { return program.path() + u'/'; },
                       [this] { return area.toPlainText(); }};
    int windowsOpened = 0;
    EditFeatures features{{.textArea = &area,
                           .menu = menu,
                           .keyState = keyState,
                           .keys = keys,
                           .callOuts = callOuts,
                           .programFolder = program.path() + u'/',
                           .settings = SettingsFolder(settingsDir.path() + u'/'),
                           .text = text,
                           .clipboard = clipboard,
                           .history = history,
                           .output = output,
                           .links = links,
                           .runEditCommand = [](int) {},
                           .openUserDefinitions = [this] { ++windowsOpened; }}};

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(settingsDir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // The Tags of the visible items of a submenu from 12 on.
    static QStringList listed(const EditSubmenu &submenu)
    {
        QStringList tags;
        for (const EditMenuItem &item : submenu.items())
            if (item.index >= 12 && item.visible)
                tags.append(item.tag);
        return tags;
    }
};

} // namespace

class TestEditFeatures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The lists come from the one settings folder, not from the program's folder.
    void fillListsReadsTheSettingsFolder()
    {
        Fixture f;
        f.write(u"Quote.ini"_s, "> \r\n| ");
        f.write(u"UserDic.ini"_s, "\x82\xA0");
        f.write(u"Browse.ini"_s, "W\x1Dhttps://w/?q=\x1D\r\n");
        QFile decoy(f.program.filePath(u"UserDic.ini"_s));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.write("decoy");
        decoy.close();

        f.features.fillLists(f.menu);

        QCOMPARE(Fixture::listed(f.menu.quotes()), (QStringList{u"> "_s, u"| "_s}));
        QCOMPARE(Fixture::listed(f.menu.dics()), QStringList{u"あ"_s});
        QCOMPARE(Fixture::listed(f.menu.links()), QStringList{u"W\x1Dhttps://w/?q=\x1D"_s});
    }

    void dicClicked_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<int>("windows");

        QTest::newRow("登録 opens the window") << 1 << QStringList{} << 1;
        QTest::newRow("an entry is written as text") << 13 << QStringList{u"、"_s} << 0;
        QTest::newRow("the separator does nothing") << 11 << QStringList{} << 0;
        QTest::newRow("an item never filled does nothing") << 40 << QStringList{} << 0;
    }

    void dicClicked()
    {
        QFETCH(int, index);
        QFETCH(QStringList, written);
        QFETCH(int, windows);
        Fixture f;
        f.write(u"UserDic.ini"_s, "-\r\n\x81\x41");
        f.features.fillLists(f.menu);

        f.features.dicClicked(index);

        QCOMPARE(f.output.written, written);
        QCOMPARE(f.windowsOpened, windows);
    }

    void linkClicked_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("arguments");

        QTest::newRow("open link: the selection")
            << 1 << QStringList{u"http://www.example.com"_s} << QStringList{};
        QTest::newRow("send mail: mailto and the selection")
            << 2 << QStringList{u"mailto:www.example.com"_s} << QStringList{};
        QTest::newRow("a browser entry: its Tag with the selection")
            << 12 << QStringList{} << QStringList{u"https://w/?q=www.example.com\x1D"_s};
        QTest::newRow("the separator does nothing") << 11 << QStringList{} << QStringList{};
    }

    void linkClicked()
    {
        QFETCH(int, index);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, arguments);
        Fixture f;
        f.write(u"Browse.ini"_s, "W\x1Dhttps://w/?q=\x1D\r\n");
        f.features.fillLists(f.menu);
        f.area.setPlainText(u"see www.example.com now"_s);
        QTextCursor cursor = f.area.textCursor();
        cursor.setPosition(4);
        cursor.setPosition(19, QTextCursor::KeepAnchor);
        f.area.setTextCursor(cursor);

        f.features.linkClicked(index);

        QCOMPARE(f.desktop.opened, opened);
        QCOMPARE(f.desktop.started.size(), arguments.isEmpty() ? 0 : 1);
        if (!arguments.isEmpty())
            QCOMPARE(f.desktop.started[0].arguments, arguments);
    }
};

QTEST_MAIN(TestEditFeatures)
#include "test_editfeatures.moc"
