// SPDX-License-Identifier: MIT
#include "engines/anthy/learningfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

// Where Anthy learns. With HOME unset it once learnt in "/".
class TestLearningFolder final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir scratch_;

    // A path in the scratch folder; "$" stands for the scratch folder itself.
    QString place(const QString &pattern) const
    {
        return pattern.isEmpty() || !pattern.startsWith(u'$') ? pattern
                                                              : scratch_.path() + pattern.mid(1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(scratch_.isValid());
        QVERIFY(QDir(scratch_.path()).mkpath(u"home"_s));
        QVERIFY(QDir(scratch_.path()).mkpath(u"account"_s));
        QFile file(scratch_.path() + u"/file"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void folder_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("xdgDataHome");
        QTest::addColumn<QString>("accountHome");
        QTest::addColumn<QString>("expected");

        QTest::newRow("writable HOME")
            << u"$/home"_s << u"$/data"_s << u"$/account"_s << u"$/home"_s;
        QTest::newRow("HOME unset: XDG data folder")
            << QString() << u"$/data"_s << u"$/account"_s << u"$/data/pelisato"_s;
        QTest::newRow("HOME missing: XDG data folder")
            << u"$/gone"_s << u"$/data"_s << u"$/account"_s << u"$/data/pelisato"_s;
        QTest::newRow("HOME a file: XDG data folder")
            << u"$/file"_s << u"$/data"_s << u"$/account"_s << u"$/data/pelisato"_s;
        QTest::newRow("HOME relative: XDG data folder")
            << u"home"_s << u"$/data"_s << u"$/account"_s << u"$/data/pelisato"_s;
        QTest::newRow("no XDG_DATA_HOME: the account's default data folder")
            << QString() << QString() << u"$/account"_s << u"$/account/.local/share/pelisato"_s;
        QTest::newRow("relative XDG_DATA_HOME is ignored")
            << QString() << u"data"_s << u"$/account"_s << u"$/account/.local/share/pelisato"_s;
        QTest::newRow("nowhere of the user's: no folder")
            << QString() << QString() << u"$/gone"_s << QString();
        QTest::newRow("data folder cannot be made: no folder")
            << QString() << u"$/file/data"_s << u"$/account"_s << QString();
    }

    void folder()
    {
        QFETCH(QString, home);
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, accountHome);
        QFETCH(QString, expected);
        const QString folder =
            anthyLearningFolder({place(home), place(xdgDataHome), place(accountHome)});
        QCOMPARE(folder, place(expected));
        if (!folder.isEmpty())
            QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_GUILESS_MAIN(TestLearningFolder)
#include "test_learningfolder.moc"
