#include "edit/lastquotefile.h"
#include "edit/quotes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;

class TestQuotes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quotedText_data();
    void quotedText();
    void caption_data();
    void caption();
    void lastQuoteFile_data();
    void lastQuoteFile();
    void savedMarkIsTheBytesAlone();
    void markSurvivesARestart();
    void unsavableMarkKeepsTheOldFile();
};

void TestQuotes::quotedText_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("expected");
    QTest::newRow("line breaks at the end are dropped")
        << u"a\nb\n\n"_s << u"> "_s << u"> a\n> b"_s;
    QTest::newRow("line breaks at the start are dropped") << u"\n\nx"_s << u"> "_s << u"> x"_s;
    QTest::newRow("an empty line inside gets the mark alone")
        << u"a\n\nb"_s << u"> "_s << u"> a\n> \n> b"_s;
    QTest::newRow("nothing selected gives the mark alone") << QString() << u"> "_s << u"> "_s;
    QTest::newRow("only line breaks give the mark alone") << u"\n\n"_s << u"> "_s << u"> "_s;
    QTest::newRow("an ampersand stays one ampersand") << u"a\nb"_s << u"&"_s << u"&a\n&b"_s;
    QTest::newRow("a lone hyphen quotes as hyphen and space")
        << u"a\nb"_s << u"-"_s << u"- a\n- b"_s;
    QTest::newRow("a longer mark with a hyphen stays") << u"a"_s << u"--"_s << u"--a"_s;
    QTest::newRow("an empty mark quotes nothing") << u"a\nb"_s << QString() << u"a\nb"_s;
}

void TestQuotes::quotedText()
{
    QFETCH(QString, selection);
    QFETCH(QString, mark);
    QFETCH(QString, expected);
    QCOMPARE(pelisato::quotedText(selection, mark), expected);
}

void TestQuotes::caption_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("caption");
    QTest::newRow("the default mark") << u"> "_s << u"> "_s;
    QTest::newRow("an ampersand is doubled to show as itself") << u"&"_s << u"&&"_s;
    QTest::newRow("a lone hyphen is no separator") << u"-"_s << u"- "_s;
    QTest::newRow("a Japanese mark") << u"＞"_s << u"＞"_s;
}

void TestQuotes::caption()
{
    QFETCH(QString, mark);
    QFETCH(QString, caption);
    QCOMPARE(quoteCaption(mark), caption);
}

void TestQuotes::lastQuoteFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("mark");
    QTest::newRow("missing file") << false << QByteArray() << QString();
    QTest::newRow("empty file") << true << QByteArray() << QString();
    QTest::newRow("code page 932") << true << QByteArray("\x81\x84 ") << u"＞ "_s;
    QTest::newRow("not code page 932") << true << QByteArray("\x81") << QString();
}

void TestQuotes::lastQuoteFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mark);
    QTemporaryDir folder;
    const LastQuoteFile file(folder.path() + u'/');
    if (exists) {
        QFile out(file.path());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QCOMPARE(file.read(), mark);
}

void TestQuotes::savedMarkIsTheBytesAlone()
{
    QTemporaryDir folder;
    const LastQuoteFile file(folder.path() + u'/');
    QVERIFY(file.write(u"＞ "_s));
    QFile in(file.path());
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), QByteArray("\x81\x84 "));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{u"LastQuote.ini"_s});
}

void TestQuotes::markSurvivesARestart()
{
    QTemporaryDir folder;
    QVERIFY(LastQuoteFile(folder.path() + u'/').write(u"| "_s));
    QCOMPARE(LastQuoteFile(folder.path() + u'/').read(), u"| "_s);
}

void TestQuotes::unsavableMarkKeepsTheOldFile()
{
    QTemporaryDir folder;
    const LastQuoteFile file(folder.path() + u'/');
    QVERIFY(file.write(u"> "_s));
    QVERIFY(!file.write(u"😀"_s));
    QCOMPARE(file.read(), u"> "_s);
}

QTEST_GUILESS_MAIN(TestQuotes)
#include "test_quotes.moc"
