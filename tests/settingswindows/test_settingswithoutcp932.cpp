// SPDX-License-Identifier: MIT
#include "input/listmenus.h"
#include "settingswindows/browserwindow.h"
#include "settingswindows/userdefwindow.h"
#include "text/cp932.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

// The settings windows on a system whose iconv cannot open code page 932: they once read every
// file as empty and wrote the empty boxes back over it on closing. Code page 932 opens once per
// process, so this test has a process of its own.
class TestSettingsWithoutCp932 final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        setCp932CharsetForTesting("NO-SUCH-CHARSET");
        QVERIFY(!cp932Available());
    }

    void windowsOpenReadOnlyAndWriteNothing_data()
    {
        QTest::addColumn<bool>("userDefinitions");
        QTest::addColumn<bool>("filesPresent");
        QTest::newRow("user definitions, files present") << true << true;
        QTest::newRow("user definitions, no files") << true << false;
        QTest::newRow("browser settings, file present") << false << true;
        QTest::newRow("browser settings, no file") << false << false;
    }

    void windowsOpenReadOnlyAndWriteNothing()
    {
        QFETCH(bool, userDefinitions);
        QFETCH(bool, filesPresent);
        QTemporaryDir dir;
        const SettingsFolder settings(dir.path() + u'/');
        const QByteArray bytes("\x82\xA0\r\nN\x1Du\x1D");
        const QStringList names{u"UserDic.ini"_s, u"Quote.ini"_s, u"Browse.ini"_s};
        if (filesPresent) {
            for (const QString &name : names) {
                QFile file(settings.pathOf(name));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(bytes);
            }
        }
        std::unique_ptr<QDialog> window;
        if (userDefinitions) {
            window =
                std::make_unique<UserDefWindow>(UserDefinitions::load(settings), QFont(), nullptr);
            QVERIFY(window->findChild<QPlainTextEdit *>(u"txtDic"_s)->isReadOnly());
            QVERIFY(window->findChild<QPlainTextEdit *>(u"txtQuote"_s)->isReadOnly());
        } else {
            window =
                std::make_unique<BrowserWindow>(BrowserSettings::load(settings), QFont(), nullptr);
            QVERIFY(!window->findChild<QLineEdit *>(u"txtName"_s)->isEnabled());
        }
        window->show();
        QVERIFY(window->findChild<QLabel *>(u"lblNotice"_s)->isVisible());

        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        const QList<FileChange> changes =
            userDefinitions ? static_cast<UserDefWindow *>(window.get())->confirmedChanges()
                            : static_cast<BrowserWindow *>(window.get())->confirmedChanges();
        QVERIFY(changes.isEmpty());

        for (const QString &name : names) {
            QFile file(settings.pathOf(name));
            QCOMPARE(file.exists(), filesPresent);
            if (filesPresent) {
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), bytes);
            }
        }
    }
};

QTEST_MAIN(TestSettingsWithoutCp932)
#include "test_settingswithoutcp932.moc"
