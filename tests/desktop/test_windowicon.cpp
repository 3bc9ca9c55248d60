// SPDX-License-Identifier: MIT
// The window icon: built into the program, so even a copy that was never installed shows it;
// the desktop theme's only for an installed program; either only after the window's first frame.
#include "desktop/windowicon.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace pelisato;
using namespace Qt::StringLiterals;

class TestWindowIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInIconHasEverySize()
    {
        const QIcon icon = builtInWindowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        QCOMPARE(icon.pixmap(48).size(), QSize(48, 48));
    }

    void builtInIconShowsThePngsPixels_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
        QTest::newRow("48") << 48;
    }

    // The pixels are decoded when the program is built; they must be the PNG's, as Qt decodes it.
    void builtInIconShowsThePngsPixels()
    {
        QFETCH(int, size);
        const QImage png(u":/icon/%1x%1.png"_s.arg(size));
        QVERIFY(!png.isNull());
        const QImage shown = builtInWindowIcon().pixmap(size).toImage();
        const auto format = QImage::Format_ARGB32_Premultiplied;
        QCOMPARE(shown.convertToFormat(format), png.convertToFormat(format));
    }

    void iconAfterTheFirstFrameThemeOnlyWhenInstalled_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("installed with its icon") << true;
        QTest::newRow("run from the build folder") << false;
    }

    void iconAfterTheFirstFrameThemeOnlyWhenInstalled()
    {
        QFETCH(bool, installed);
        const QString name = QStringLiteral(PELISATO_ICON_NAME);
        const QString png = name + u".png"_s;
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        // A desktop theme that has the icon.
        const QDir themes(prefix.filePath(u"themes"_s));
        QVERIFY(themes.mkpath(u"hicolor/48x48/apps"_s));
        QVERIFY(
            QFile::copy(u":/icon/48x48.png"_s, themes.filePath(u"hicolor/48x48/apps/"_s + png)));
        QFile index(themes.filePath(u"hicolor/index.theme"_s));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=hicolor\nDirectories=48x48/apps\n\n"
                    "[48x48/apps]\nSize=48\nType=Fixed\n");
        index.close();
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(u"hicolor"_s);
        // The program in prefix/bin, its icon in prefix/share/icons when it is installed.
        const QDir root(prefix.path());
        QVERIFY(root.mkpath(u"bin"_s));
        if (installed) {
            QVERIFY(root.mkpath(u"share/icons/hicolor/48x48/apps"_s));
            QVERIFY(QFile::copy(u":/icon/48x48.png"_s,
                                root.filePath(u"share/icons/hicolor/48x48/apps/"_s + png)));
        }

        QGuiApplication::setWindowIcon(QIcon()); // what an earlier row set
        QWidget window;
        window.resize(100, 100);
        setUpWindowIcon(window, root.filePath(u"bin"_s));
        QVERIFY(QGuiApplication::windowIcon().isNull());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::windowIcon().name(), installed ? name : QString());
        QVERIFY(QGuiApplication::windowIcon().availableSizes().contains(QSize(48, 48)));
    }
};

QTEST_MAIN(TestWindowIcon)
#include "test_windowicon.moc"
