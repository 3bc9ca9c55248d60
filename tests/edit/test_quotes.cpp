// SPDX-License-Identifier: MIT
#include "edit/editmenu.h"
#include "edit/quotedcopy.h"
#include "edit/quotes.h"
#include "support/faketext.h"
#include "support/recordingclipboard.h"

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
    void lastQuoteItem_data();
    void lastQuoteItem();
    void storedMark_data();
    void storedMark();
    void copyRemembersTheMark();
    void definitionsItemOpensTheWindow();
};

namespace {

// The quoted copy over a scratch program folder, with a selection the test sets and the
// clipboard and the user definitions window recorded.
struct QuoteFixture
{
    QuoteFixture() { restart(); }

    // A new start of the program on the same folder.
    void restart()
    {
        menu = std::make_unique<EditMenu>();
        quotes = std::make_unique<QuotedCopy>(menu->quotes(), SettingsFolder(folder.path() + u'/'),
                                              text, clipboard, [this] { ++definitionsOpened; });
        quotes->LoadLastQuote();
    }

    const EditMenuItem &lastItem() const { return *menu->quotes().find(2); }

    QString lastQuotePath() const { return folder.path() + u"/LastQuote.ini"_s; }

    // Writes "LastQuote.ini" as bytes.
    void store(const QByteArray &bytes) const
    {
        QFile file(lastQuotePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    std::unique_ptr<EditMenu> menu;
    std::unique_ptr<QuotedCopy> quotes;
    FakeText text;
    RecordingClipboard clipboard;
    int definitionsOpened = 0;
};

} // namespace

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

void TestQuotes::lastQuoteItem_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("first run: the default mark")
        << QString() << u"> "_s << u"> "_s << u"> a\n> b"_s;
    QTest::newRow("an ampersand shows literally") << u"&"_s << u"&&"_s << u"&"_s << u"&a\n&b"_s;
    QTest::newRow("a lone hyphen is no separator") << u"-"_s << u"- "_s << u"-"_s << u"- a\n- b"_s;
}

void TestQuotes::lastQuoteItem()
{
    QFETCH(QString, stored);
    QFETCH(QString, caption);
    QFETCH(QString, tag);
    QFETCH(QString, quoted);
    QuoteFixture f;
    if (!stored.isEmpty()) {
        f.store(stored.toLatin1());
        f.restart();
    }
    QCOMPARE(f.lastItem().caption, caption);
    QCOMPARE(f.lastItem().tag, tag);
    QVERIFY(f.lastItem().visible);
    f.text.setText(u"a\nb"_s);
    f.text.setSelection(0, 3);
    f.quotes->CopyWithQuote(2); // Ctrl+Q
    QCOMPARE(f.clipboard.log, (QStringList{u"clear"_s, u"set "_s + quoted}));
}

void TestQuotes::storedMark_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("mark");
    QTest::newRow("missing file") << false << QByteArray() << u"> "_s;
    QTest::newRow("empty file") << true << QByteArray() << u"> "_s;
    QTest::newRow("code page 932") << true << QByteArray("\x81\x84 ") << u"＞ "_s;
}

void TestQuotes::storedMark()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, mark);
    QuoteFixture f;
    if (exists)
        f.store(bytes);
    f.restart();
    QCOMPARE(f.lastItem().tag, mark);
}

void TestQuotes::copyRemembersTheMark()
{
    QuoteFixture f;
    f.menu->quotes().setUserItem(12, u"| "_s); // a mark of the user's list
    f.text.setText(u"x"_s);
    f.text.setSelection(0, 1);
    f.quotes->CopyWithQuote(12);
    QCOMPARE(f.clipboard.held, u"| x"_s);
    QCOMPARE(f.lastItem().tag, u"| "_s);
    QFile stored(f.lastQuotePath());
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), QByteArray("| ")); // the mark alone, no line break
    QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList{u"LastQuote.ini"_s});
    f.restart();
    f.text.setSelection(1, 0);
    f.quotes->CopyWithQuote(2); // Ctrl+Q after a restart, nothing selected: the mark alone
    QCOMPARE(f.clipboard.held, u"| "_s);
}

void TestQuotes::definitionsItemOpensTheWindow()
{
    QuoteFixture f;
    f.quotes->CopyWithQuote(1);
    QCOMPARE(f.definitionsOpened, 1);
    QVERIFY(f.clipboard.log.isEmpty());
    QVERIFY(!QFile::exists(f.lastQuotePath()));
}

QTEST_GUILESS_MAIN(TestQuotes)
#include "test_quotes.moc"
