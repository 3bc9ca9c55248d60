// SPDX-License-Identifier: MIT
#include "settings/settingsfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pelisato;
using namespace Qt::StringLiterals;

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes beyond a few bytes fail as on a full disk, even for root, until the guard ends.
class FullDisk final
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = 4;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

class TestSettingsFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void folderOfTheProgram_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<bool>("portable");

        QTest::newRow("writable program folder is used") << u"program/"_s << true;
        QTest::newRow("missing program folder falls back") << u"missing/"_s << false;
        QTest::newRow("read-only program folder falls back") << u"readonly/"_s << false;
        QTest::newRow("writable bin folder of an installed copy falls back")
            << u"prefix/bin/"_s << false;
    }

    void folderOfTheProgram()
    {
        QFETCH(QString, programFolder);
        QFETCH(bool, portable);
        QDir(dir_->path()).mkdir(u"program"_s);
        QDir(dir_->path()).mkdir(u"readonly"_s);
        QDir(dir_->path()).mkpath(u"prefix/bin"_s);
        QDir(dir_->path()).mkpath(u"prefix/share/pelisato"_s);
        QFile::setPermissions(dir_->filePath(u"readonly"_s), QFile::ReadOwner | QFile::ExeOwner |
                                                                 QFile::ReadUser | QFile::ExeUser);
        if (programFolder == u"readonly/" &&
            access(qPrintable(dir_->filePath(u"readonly"_s)), W_OK) == 0)
            QSKIP("this user writes into read-only folders (root)");
        const QString folder = dir_->path() + u'/' + programFolder;

        const QString expected = portable ? folder : SettingsFolder::userConfigFolder();
        QCOMPARE(SettingsFolder::forProgram(folder).folder(), expected);
    }

    void userConfigFolder_data()
    {
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("expected");

        const QString home = QDir::homePath();
        QTest::newRow("XDG_CONFIG_HOME set") << QByteArray("/srv/cfg") << u"/srv/cfg/pelisato/"_s;
        QTest::newRow("XDG_CONFIG_HOME with a trailing slash")
            << QByteArray("/srv/cfg/") << u"/srv/cfg/pelisato/"_s;
        QTest::newRow("XDG_CONFIG_HOME unset") << QByteArray() << home + u"/.config/pelisato/"_s;
        QTest::newRow("relative XDG_CONFIG_HOME ignored")
            << QByteArray("cfg") << home + u"/.config/pelisato/"_s;
    }

    void userConfigFolder()
    {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, expected);
        const QByteArray old = qgetenv("XDG_CONFIG_HOME");
        if (configHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);

        const QString folder = SettingsFolder::userConfigFolder();
        qputenv("XDG_CONFIG_HOME", old);
        QCOMPARE(folder, expected);
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("code page 932 with CR LF")
            << QByteArray("\x82\xA0\r\na&b") << u"あ\r\na&b"_s;
        QTest::newRow("empty file") << QByteArray("") << QString();
        QTest::newRow("bytes that are not code page 932 marked")
            << QByteArray("a\xFD\r\n\x82") << u"a\uFFFD\r\n\uFFFD"_s;
        QTest::newRow("NUL, lone CR and LF kept")
            << QByteArray("a\0b\rc\nd", 7) << QString(u"a\0b\rc\nd"_s);
    }

    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        writeBytes(dir_->filePath(u"Quote.ini"_s), bytes);

        const std::optional<QString> read = folder().read(u"Quote.ini"_s);
        QVERIFY(read.has_value());
        QCOMPARE(*read, text);
    }

    void readMissingFileGivesNothing() { QVERIFY(!folder().read(u"Quote.ini"_s).has_value()); }

    // A menu read a 10 MB file whole for every popup; it reads the first MiB.
    void readLargeFileReadsItsFirstMiB()
    {
        QByteArray bytes;
        while (bytes.size() < 10 * 1024 * 1024)
            bytes += QByteArray("\x82\xA0\x1D\xFF\x00x\r\n", 8);
        writeBytes(dir_->filePath(u"Browse.ini"_s), bytes);

        const std::optional<QString> read = folder().read(u"Browse.ini"_s);
        QVERIFY(read.has_value());
        QCOMPARE(read->size(), SettingsFolder::maxEditableSize / 8 * 7);
    }

    void readRefusesWhatIsNoRegularFile_data() { noRegularFiles(); }

    // A FIFO in place of a settings file hung the popup for good; /dev/zero filled the memory.
    void readRefusesWhatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        makeNoRegularFile(kind, dir_->filePath(u"Browse.ini"_s));

        QVERIFY(!folder().read(u"Browse.ini"_s).has_value());
        QCOMPARE(folder().snapshot(u"Browse.ini"_s).state, FileSnapshot::State::Unusable);
    }

    void snapshot_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("state");

        QTest::newRow("missing") << QByteArray() << int(FileSnapshot::State::Missing);
        QTest::newRow("empty") << QByteArray("") << int(FileSnapshot::State::Read);
        QTest::newRow("any bytes")
            << QByteArray("\xE3\x83\xA0\r\n", 5) << int(FileSnapshot::State::Read);
        QTest::newRow("exactly the largest a window loads")
            << QByteArray(SettingsFolder::maxEditableSize, 'a') << int(FileSnapshot::State::Read);
        QTest::newRow("one byte more") << QByteArray(SettingsFolder::maxEditableSize + 1, 'a')
                                       << int(FileSnapshot::State::Unusable);
    }

    void snapshot()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, state);
        if (!bytes.isNull())
            writeBytes(dir_->filePath(u"Quote.ini"_s), bytes);

        const FileSnapshot file = folder().snapshot(u"Quote.ini"_s);

        QCOMPARE(int(file.state), state);
        QCOMPARE(file.bytes, state == int(FileSnapshot::State::Read) ? bytes : QByteArray());
    }

    void saveWritesCodePage932AndCreatesTheFolder()
    {
        const SettingsFolder settings(dir_->path() + u"/new/pelisato/"_s);

        QVERIFY(settings.save(u"UserDic.ini"_s, u"あ\r\n～\r\n😀"_s));

        QCOMPARE(contentsOf(settings.pathOf(u"UserDic.ini"_s)),
                 QByteArray("\x82\xA0\r\n\x81\x60\r\n?"));
    }

    void saveReplacesTheOldFile()
    {
        writeBytes(dir_->filePath(u"Quote.ini"_s), "old content that is longer");

        QVERIFY(folder().save(u"Quote.ini"_s, u"> "_s));

        QCOMPARE(contentsOf(dir_->filePath(u"Quote.ini"_s)), QByteArray("> "));
    }

    // A write cut short by a full disk once renamed the cut file over the old one.
    void failedSaveOnAFullDiskKeepsTheOldFile()
    {
        const QByteArray old("\x82\xA0\r\nold\r\n");
        writeBytes(dir_->filePath(u"Quote.ini"_s), old);

        bool saved = true;
        {
            const FullDisk full;
            saved = folder().save(u"Quote.ini"_s, u"a new text longer than the limit"_s);
        }

        QVERIFY(!saved);
        QCOMPARE(contentsOf(dir_->filePath(u"Quote.ini"_s)), old);
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{u"Quote.ini"_s});
    }

    void failedSaveInAReadOnlyFolderKeepsTheOldFile()
    {
        const QByteArray old("old\r\n");
        writeBytes(dir_->filePath(u"Quote.ini"_s), old);
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner);
        if (access(qPrintable(dir_->path()), W_OK) == 0) {
            QFile::setPermissions(dir_->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user writes into read-only folders (root)");
        }

        const bool saved = folder().save(u"Quote.ini"_s, u"new"_s);
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!saved);
        QCOMPARE(contentsOf(dir_->filePath(u"Quote.ini"_s)), old);
    }

private:
    static void noRegularFiles()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a FIFO nobody writes") << u"fifo"_s;
        QTest::newRow("/dev/zero behind a symbolic link") << u"zero"_s;
        QTest::newRow("a folder") << u"folder"_s;
    }

    static void makeNoRegularFile(const QString &kind, const QString &path)
    {
        if (kind == u"fifo")
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        else if (kind == u"zero")
            QVERIFY(QFile::link(u"/dev/zero"_s, path));
        else
            QVERIFY(QDir().mkdir(path));
    }

    SettingsFolder folder() const { return SettingsFolder(dir_->path() + u'/'); }

    std::unique_ptr<QTemporaryDir> dir_;
};

QTEST_GUILESS_MAIN(TestSettingsFolder)
#include "test_settingsfolder.moc"
