// SPDX-License-Identifier: MIT
#include "edit/linklauncher.h"
#include "help/browserlauncher.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;

namespace {

// Programs the test declares installed; records what the launcher does.
class RecordingDesktop final : public LaunchDesktop
{
public:
    QString findProgram(const QString &address) const override { return programs.value(address); }
    bool openUrl(const QUrl &url) override
    {
        log.append(u"open "_s + url.toString());
        return true;
    }
    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        log.append(u"start "_s + (QStringList{program} + arguments).join(u'|'));
        return true;
    }

    QHash<QString, QString> programs{{u"firefox"_s, u"/usr/bin/firefox"_s},
                                     {u"/opt/view/view"_s, u"/opt/view/view"_s}};
    QStringList log;
};

} // namespace

class TestBrowserLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void launch_data();
    void launch();
    void textWithGsStaysOneArgument_data();
    void textWithGsStaysOneArgument();
};

void TestBrowserLauncher::launch_data()
{
    // The argument (GS written as "|") and what the launcher does ("|" between arguments).
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("an address opens in the default browser")
        << u"https://example.org/search?q=abc|"_s
        << QStringList{u"open https://example.org/search?q=abc"_s};
    QTest::newRow("a program path starts with each parameter as one argument")
        << u"/opt/view/view|/find=a b|-x"_s << QStringList{u"start /opt/view/view|/find=a b|-x"_s};
    QTest::newRow("a program on PATH starts by name")
        << u"firefox|https://example.org/?q=漢字"_s
        << QStringList{u"start /usr/bin/firefox|https://example.org/?q=漢字"_s};
    QTest::newRow("an empty parameter box gives no argument")
        << u"firefox|"_s << QStringList{u"start /usr/bin/firefox"_s};
    QTest::newRow("an address without a scheme opens as a web address")
        << u"www.example.org/?q=abc"_s << QStringList{u"open http://www.example.org/?q=abc"_s};
    QTest::newRow("a path that is no program opens as a file")
        << u"/tmp/page.html"_s << QStringList{u"open file:///tmp/page.html"_s};
    QTest::newRow("an empty address does nothing") << u"|abc"_s << QStringList();
    QTest::newRow("an empty argument does nothing") << QString() << QStringList();
    QTest::newRow("an address of another scheme does nothing")
        << u"javascript:alert(1)"_s << QStringList();
    QTest::newRow("an address that is an option does nothing") << u"--help|x"_s << QStringList();
}

void TestBrowserLauncher::launch()
{
    QFETCH(QString, argument);
    QFETCH(QStringList, expected);
    RecordingDesktop desktop;
    const BrowserLaunch launch = browserLaunchOf(argument.replace(u'|', QChar(0x1D)), desktop);
    QCOMPARE(runBrowserLaunch(launch, desktop), !expected.isEmpty());
    QCOMPARE(desktop.log, expected);
}

void TestBrowserLauncher::textWithGsStaysOneArgument_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // The pasted text once reached the program as two arguments, "q=abc" and "--evil".
    QTest::newRow("GS") << u"abc\x1D--evil"_s << QStringList{u"start /opt/view/view|q=abc--evil"_s};
    QTest::newRow("line breaks") << u"abc\r\n--evil\n"_s
                                 << QStringList{u"start /opt/view/view|q=abc --evil "_s};
}

// What the keyboard hands over for an entry and a text, as the companion launches it.
void TestBrowserLauncher::textWithGsStaysOneArgument()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    RecordingDesktop desktop;
    const QString joined = browserCommand(u"Rec\x1D/opt/view/view\x1Dq="_s, text);

    QVERIFY(runBrowserLaunch(browserLaunchOf(joined, desktop), desktop));

    QCOMPARE(desktop.log, expected);
}

QTEST_GUILESS_MAIN(TestBrowserLauncher)
#include "test_browserlauncher.moc"
