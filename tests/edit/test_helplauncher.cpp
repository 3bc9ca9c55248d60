// SPDX-License-Identifier: MIT
#include "edit/helplauncher.h"
#include "support/recordinghelpopener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;

class TestHelpLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paths_data();
    void paths();
    void rootFolderHasOneSeparator();
};

namespace {

void createFile(const QString &path, bool executable)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

void TestHelpLauncher::paths_data()
{
    // Files present in the program folder "bin/" of a scratch tree, the ones refused by the
    // desktop, and what the launcher asks for ("bin/" and "share/" stand for the tree).
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("expected");
    const QString help = u"bin/pelisato-help"_s;
    const QString readme = u"bin/Readme.txt"_s;
    const QString installed = u"bin/../share/pelisato/Readme.txt"_s;
    QTest::newRow("the help program starts and nothing else happens")
        << QStringList{help, readme} << QStringList() << QStringList{u"start "_s + help};
    QTest::newRow("without the help program the read-me opens")
        << QStringList{readme} << QStringList() << QStringList{u"open "_s + readme};
    QTest::newRow("a help program that fails to start falls back to the read-me")
        << QStringList{help, readme} << QStringList{help}
        << QStringList{u"start "_s + help, u"open "_s + readme};
    QTest::newRow("an installed copy finds the read-me in its data folder")
        << QStringList{u"share/pelisato/Readme.txt"_s} << QStringList()
        << QStringList{u"open "_s + installed};
    QTest::newRow("without both the message shows once")
        << QStringList() << QStringList() << QStringList{u"missing"_s};
    QTest::newRow("a read-me the desktop cannot open shows the message")
        << QStringList{readme} << QStringList{readme}
        << QStringList{u"open "_s + readme, u"missing"_s};
}

void TestHelpLauncher::paths()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, expected);
    QTemporaryDir tree;
    const QString root = tree.path() + u'/';
    QDir(root).mkpath(u"bin"_s);
    for (const QString &file : present)
        createFile(root + file, file.endsWith(u"pelisato-help"));
    RecordingHelpOpener opener;
    for (const QString &file : refused)
        opener.refuse.insert(root + file);

    ShowHelp(root + u"bin/"_s, opener);

    QStringList log = opener.log;
    log.replaceInStrings(root, QString());
    QCOMPARE(log, expected);
}

void TestHelpLauncher::rootFolderHasOneSeparator()
{
    QCOMPARE(helpProgramPath(u"/"_s), u"/pelisato-help"_s);
    QCOMPARE(readmePaths(u"/"_s).constFirst(), u"/Readme.txt"_s);
}

QTEST_GUILESS_MAIN(TestHelpLauncher)
#include "test_helplauncher.moc"
