// SPDX-License-Identifier: MIT
#include "settingswindows/browsersettings.h"
#include "settingswindows/closingsave.h"
#include "settingswindows/userdefinitions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace pelisato;
using namespace Qt::StringLiterals;

namespace {

const QString kPlaceholderRow = u"新しいアイテム\x1D\x1D"_s;

} // namespace

class TestSettingsModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void userDefinitionsFileText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("file");

        QTest::newRow("empty lines collapse, one break trimmed at each end")
            << u"\n\na\n\n\nb\n\n"_s << u"a\r\nb"_s;
        QTest::newRow("a line of spaces is kept") << u"a\n   \nb"_s << u"a\r\n   \r\nb"_s;
        QTest::newRow("trailing space of a quote mark is kept") << u"> \n"_s << u"> "_s;
        QTest::newRow("only line breaks") << u"\n\n\n"_s << QString();
        QTest::newRow("empty box") << QString() << QString();
    }

    void userDefinitionsFileText()
    {
        QFETCH(QString, box);
        QFETCH(QString, file);
        QCOMPARE(UserDefinitions::fileTextOf(box), file);
    }

    void userDefinitionsLoadEachFileOnItsOwn()
    {
        write(u"UserDic.ini"_s, "\x82\xA0\r\nA&B");

        const UserDefinitions values = UserDefinitions::load(settings());

        QCOMPARE(values.dictionary, u"あ\nA&B"_s);
        QCOMPARE(values.quotes, QString());
    }

    // A window closed without a change rewrote both files, and created them on a first run.
    void userDefinitionsUnchangedCloseWritesNoFile()
    {
        UserDefinitions::load(settings()).save();

        QVERIFY(!QFile::exists(dir_->filePath(u"UserDic.ini"_s)));
        QVERIFY(!QFile::exists(dir_->filePath(u"Quote.ini"_s)));
    }

    void userDefinitionsSaveInCodePage932()
    {
        UserDefinitions values = UserDefinitions::load(settings());
        values.quotes = u">\n＞ "_s;
        values.dictionary = u"～\n-\n"_s;

        values.save();

        QCOMPARE(contents(u"Quote.ini"_s), QByteArray(">\r\n\x81\x84 "));
        QCOMPARE(contents(u"UserDic.ini"_s), QByteArray("\x81\x60\r\n-"));
    }

    void userDefinitionsLeaveAFileTheyMayNotRewriteAlone_data() { filesWindowsMayNotRewrite(); }

    // An unreadable file showed as an empty box or list; closing once emptied it.
    void userDefinitionsLeaveAFileTheyMayNotRewriteAlone()
    {
        QFETCH(bool, folder);
        const QByteArray old = makeUneditable(u"UserDic.ini"_s, folder);
        UserDefinitions values = UserDefinitions::load(settings());
        QVERIFY(!values.dictionaryFile.isEditable());
        QCOMPARE(values.dictionary, QString());
        values.dictionary = u"d"_s;
        values.quotes = u"q"_s;

        values.save();

        QCOMPARE(contents(u"UserDic.ini"_s), old);
        QCOMPARE(contents(u"Quote.ini"_s), QByteArray("q"));
    }

    void browserLeavesAFileItMayNotRewriteAlone_data() { filesWindowsMayNotRewrite(); }

    void browserLeavesAFileItMayNotRewriteAlone()
    {
        QFETCH(bool, folder);
        const QByteArray old = makeUneditable(u"Browse.ini"_s, folder);
        BrowserSettings browser = BrowserSettings::load(settings());

        QVERIFY(browser.rows().isEmpty());
        QCOMPARE(browser.selected(), -1);
        browser.setName(u"N"_s);
        QVERIFY(!browser.save());
        QCOMPARE(contents(u"Browse.ini"_s), old);
    }

    void unchangedCloseKeepsEveryByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("editable");

        QTest::newRow("UTF-8 written by hand") << QByteArray("\xE3\x82\xB2\xE3\x83\xBC\xE3\x83"
                                                             "\xA0\r\n\xE6\x97\xA5\xE6\x9C\xAC")
                                               << false;
        QTest::newRow("a lead byte at the end") << QByteArray("a\r\n\x82") << false;
        QTest::newRow("empty lines and a final line break")
            << QByteArray("\r\n\x82\xA0\r\n\r\nb\x1D\r\n") << true;
        QTest::newRow("a lone LF and a lone CR") << QByteArray("a\nb\rc") << true;
        QTest::newRow("a code with two forms (NEC and JIS)") << QByteArray("\x87\x90") << true;
    }

    // A UTF-8 dictionary opened and closed unchanged was rewritten lossily; any file was
    // rewritten in the window's own form.
    void unchangedCloseKeepsEveryByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, editable);
        for (const QString &name : {u"UserDic.ini"_s, u"Quote.ini"_s, u"Browse.ini"_s})
            write(name, bytes);

        UserDefinitions values = UserDefinitions::load(settings());
        BrowserSettings browser = BrowserSettings::load(settings());
        QCOMPARE(values.dictionaryFile.isEditable(), editable);
        QCOMPARE(values.dictionaryFile.notice().isEmpty(), editable);
        QCOMPARE(browser.file().isEditable(), editable);
        QVERIFY(values.changes().isEmpty());
        QVERIFY(browser.changes().isEmpty());
        if (!editable) { // typing into a read-only file changes nothing either
            values.dictionary += u"x"_s;
            browser.setName(u"x"_s);
            QVERIFY(values.changes().isEmpty());
            QVERIFY(browser.changes().isEmpty());
        }
        values.save();
        browser.save();

        for (const QString &name : {u"UserDic.ini"_s, u"Quote.ini"_s, u"Browse.ini"_s})
            QCOMPARE(contents(name), bytes);
    }

    void undecodableFileShowsWhatItCan()
    {
        write(u"UserDic.ini"_s, "a\xFD\r\n\x82\xA0");

        const UserDefinitions values = UserDefinitions::load(settings());

        QCOMPARE(values.dictionary, u"a\uFFFD\nあ"_s);
        QVERIFY(values.dictionaryFile.notice().contains(u"UserDic.ini"_s));
        QVERIFY(values.quoteFile.isEditable());
    }

    // Each row: the new box text, whether the file changes on disk meanwhile, the answers
    // given, then the questions asked, whether the window closes and the file afterwards.
    void closingAsksBeforeLosingText_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("changedElsewhere");
        QTest::addColumn<QList<SaveAnswer>>("answers");
        QTest::addColumn<QList<SaveQuestion>>("asked");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QByteArray>("file");

        using A = SaveAnswer;
        using Q = SaveQuestion;
        const QList<Q> lacking{Q::Unencodable};
        const QList<Q> elsewhere{Q::ChangedElsewhere};
        QTest::newRow("code page 932 text is written unasked")
            << u"x"_s << false << QList<A>{} << QList<Q>{} << true << QByteArray("x");
        QTest::newRow("a character it lacks, written with ? when confirmed")
            << u"xñ😀"_s << false << QList<A>{A::Write} << lacking << true << QByteArray("x??");
        QTest::newRow("a character it lacks, not written: the file stays")
            << u"xñ"_s << false << QList<A>{A::Keep} << lacking << true << QByteArray("old");
        QTest::newRow("a character it lacks, back to the window")
            << u"xñ"_s << false << QList<A>{A::Back} << lacking << false << QByteArray("old");
        QTest::newRow("changed elsewhere: the other change is kept")
            << u"x"_s << true << QList<A>{A::Keep} << elsewhere << true << QByteArray("other");
        QTest::newRow("changed elsewhere: overwritten when confirmed")
            << u"x"_s << true << QList<A>{A::Write} << elsewhere << true << QByteArray("x");
        QTest::newRow("changed elsewhere: back to the window")
            << u"x"_s << true << QList<A>{A::Back} << elsewhere << false << QByteArray("other");
        QTest::newRow("both: asked in turn")
            << u"xñ"_s << true << QList<A>{A::Write, A::Keep} << (lacking + elsewhere) << true
            << QByteArray("other");
    }

    void closingAsksBeforeLosingText()
    {
        QFETCH(QString, box);
        QFETCH(bool, changedElsewhere);
        QFETCH(QList<SaveAnswer>, answers);
        QFETCH(QList<SaveQuestion>, asked);
        QFETCH(bool, closes);
        QFETCH(QByteArray, file);
        write(u"UserDic.ini"_s, "old");
        UserDefinitions values = UserDefinitions::load(settings());
        values.dictionary = box;
        if (changedElsewhere)
            write(u"UserDic.ini"_s, "other");

        QList<SaveQuestion> questions;
        QStringList messages;
        const auto confirmed = confirmedChanges(
            values.changes(),
            [&](QWidget *, SaveQuestion question, const QString &message) {
                questions.append(question);
                messages.append(message);
                return answers.value(questions.size() - 1, SaveAnswer::Back);
            },
            nullptr);
        if (confirmed)
            saveChanges(*confirmed);

        QCOMPARE(questions, asked);
        QCOMPARE(confirmed.has_value(), closes);
        QCOMPARE(contents(u"UserDic.ini"_s), file);
        QCOMPARE(contents(u"Quote.ini"_s), QByteArray("<cannot read>"));
        if (!asked.isEmpty() && asked[0] == SaveQuestion::Unencodable) // names what is lost
            QVERIFY(messages[0].contains(u"ñ"_s) && messages[0].contains(u"UserDic.ini"_s));
    }

    void unencodableCharactersEachOnce()
    {
        QCOMPARE(unencodableCharacters(u"añ😀あñ😀b"_s), u"ñ😀"_s);
        QCOMPARE(unencodableCharacters(u"あ～－"_s), QString());
    }

    // A pasted line break or GS split an entry into a phantom one, or added a field.
    void browserBoxesKeepTheirEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("file");

        QTest::newRow("line breaks in name and address become spaces")
            << u"a\r\nb"_s << u"https://x/\ny"_s << QString() << u"a b\x1Dhttps://x/ y\x1D\r\n"_s;
        QTest::newRow("GS and other control characters are dropped")
            << u"a\x1D\x1E\x7F\u0085b"_s << u"u\x1D\x00v"_s << QString() << u"a b\x1Duv\x1D\r\n"_s;
        QTest::newRow("a GS in a parameter adds no field")
            << u"N"_s << u"u"_s << u"p\x1Dq\r\nr\rs"_s << u"N\x1Du\x1Dpq\x1Dr\x1Ds\r\n"_s;
    }

    void browserBoxesKeepTheirEntry()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, parameters);
        QFETCH(QString, file);
        BrowserSettings browser{QString()};

        browser.setName(name);
        browser.setAddress(address);
        browser.setParameters(parameters);

        QCOMPARE(browser.fileText(), file);
        QCOMPARE(browser.names().size(), 2);
    }

    void browserRowsFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("empty file: the placeholder alone") << QByteArray() << QStringList{};
        QTest::newRow("x completed to three fields")
            << QByteArray("x\r\n") << QStringList{u"x\x1D\x1D"_s};
        QTest::newRow("name GS address completed")
            << QByteArray("N\x1Dhttp://a\r\n") << QStringList{u"N\x1Dhttp://a\x1D"_s};
        QTest::newRow("empty line is an entry with an empty name")
            << QByteArray("\r\nN\x1Du\x1Dp\r\n") << QStringList{u"\x1D\x1D"_s, u"N\x1Du\x1Dp"_s};
        QTest::newRow("more fields taken unchanged")
            << QByteArray("N\x1Du\x1Dp\x1Dq\x1Dr\r\n") << QStringList{u"N\x1Du\x1Dp\x1Dq\x1Dr"_s};
    }

    void browserRowsFromTheFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        write(u"Browse.ini"_s, bytes);

        const BrowserSettings browser = BrowserSettings::load(settings());

        QCOMPARE(browser.rows(), rows + QStringList{kPlaceholderRow});
        QCOMPARE(browser.selected(), 0);
    }

    void browserEmptyFileShowsThePlaceholder()
    {
        const BrowserSettings browser{QString()};

        QCOMPARE(browser.names(), QStringList{u"新しいアイテム"_s});
        QCOMPARE(browser.name(), u"新しいアイテム"_s);
        QCOMPARE(browser.address(), QString());
        QCOMPARE(browser.parameters(), QString());
    }

    void browserFieldsOfARow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("parameters");

        QTest::newRow("three parameters, one per line")
            << u"N\x1Du\x1Dp\x1Dq\x1Dr"_s << u"N"_s << u"u"_s << u"p\nq\nr"_s;
        QTest::newRow("empty address")
            << u"N\x1D\x1D/find="_s << u"N"_s << QString() << u"/find="_s;
        QTest::newRow("no parameters") << u"N\x1Du\x1D"_s << u"N"_s << u"u"_s << QString();
    }

    void browserFieldsOfARow()
    {
        QFETCH(QString, row);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, parameters);

        const BrowserSettings browser{row + u"\r\n"_s};

        QCOMPARE(browser.name(), name);
        QCOMPARE(browser.address(), address);
        QCOMPARE(browser.parameters(), parameters);
    }

    // Each row: which boxes are typed into on the placeholder, and the file after closing.
    void browserEditingThePlaceholder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rows");

        QTest::newRow("a name makes an entry and a new placeholder")
            << u"Search"_s << u"https://s/?q="_s << QString()
            << u"Search\x1Dhttps://s/?q=\x1D\r\n"_s << 2;
        QTest::newRow("an address alone saves nothing")
            << QString() << u"https://s/"_s << QString() << QString() << 1;
        QTest::newRow("three parameter lines saved GS-joined")
            << u"V"_s << u"/usr/bin/v"_s << u"p\nq\nr"_s << u"V\x1D/usr/bin/v\x1Dp\x1Dq\x1Dr\r\n"_s
            << 2;
    }

    void browserEditingThePlaceholder()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, parameters);
        QFETCH(QString, file);
        QFETCH(int, rows);
        BrowserSettings browser{QString()};

        if (!name.isNull())
            browser.setName(name);
        browser.setAddress(address);
        browser.setParameters(parameters);

        QCOMPARE(browser.fileText(), file);
        QCOMPARE(browser.rows().size(), rows);
        QCOMPARE(browser.names().last(), u"新しいアイテム"_s);
        QCOMPARE(browser.selected(), 0);
    }

    void browserParametersRoundTrip()
    {
        BrowserSettings browser{QString()};
        browser.setName(u"V"_s);
        browser.setParameters(u"p\nq\nr"_s);

        BrowserSettings reopened{browser.fileText()};

        QCOMPARE(reopened.parameters(), u"p\nq\nr"_s);
    }

    void browserDelete_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<QString>("file");

        QTest::newRow("the placeholder cannot be deleted")
            << 2 << false << u"A\x1D\x61\x1D\r\nB\x1D\x62\x1D\r\n"_s;
        QTest::newRow("a row goes, the others keep their order")
            << 0 << true << u"B\x1D\x62\x1D\r\n"_s;
    }

    void browserDelete()
    {
        QFETCH(int, row);
        QFETCH(bool, removable);
        QFETCH(QString, file);
        BrowserSettings browser{u"A\x1D\x61\x1D\r\nB\x1D\x62\x1D\r\n"_s};
        browser.select(row);
        const QString boxName = browser.name();

        QCOMPARE(browser.canRemoveSelected(), removable);
        if (removable)
            QCOMPARE(browser.removeQuestion(), u"項目「A」を削除しますか？"_s);
        browser.removeSelected();

        QCOMPARE(browser.fileText(), file);
        QCOMPARE(browser.selected(), removable ? -1 : row);
        QCOMPARE(browser.name(), boxName);
    }

    void browserTypingWithNoRowSelectedChangesNoRow()
    {
        BrowserSettings browser{u"A\x1D\x61\x1D\r\n"_s};
        browser.removeSelected();

        browser.setName(u"X"_s);
        browser.setAddress(u"y"_s);

        QCOMPARE(browser.rows(), QStringList{kPlaceholderRow});
        QCOMPARE(browser.fileText(), QString());
    }

    void browserMissingFileOffersThePlaceholder()
    {
        BrowserSettings browser = BrowserSettings::load(settings());
        browser.setName(u"N"_s);

        QVERIFY(browser.save());

        QCOMPARE(contents(u"Browse.ini"_s), QByteArray("N\x1D\x1D\r\n"));
    }

private:
    // The kinds of files a window may not rewrite.
    static void filesWindowsMayNotRewrite()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("unreadable (a folder)") << true;
        QTest::newRow("larger than a window loads") << false;
    }

    SettingsFolder settings() const { return SettingsFolder(dir_->path() + u'/'); }

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir_->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Makes the file one a window may not rewrite: a folder, or a file just over the size a
    // window loads. Returns what contents() reads of it.
    QByteArray makeUneditable(const QString &name, bool folder)
    {
        if (folder) {
            QDir(dir_->path()).mkdir(name);
        } else {
            QByteArray bytes(SettingsFolder::maxEditableSize, 'a');
            bytes += "\r\n";
            write(name, bytes);
        }
        return contents(name);
    }

    QByteArray contents(const QString &name) const
    {
        QFile file(dir_->filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(TestSettingsModels)
#include "test_settingsmodels.moc"
