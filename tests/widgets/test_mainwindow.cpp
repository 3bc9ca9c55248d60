// SPDX-License-Identifier: MIT
#include "core/inputmode.h"
#include "core/keyboard.h"
#include "widgets/keybutton.h"
#include "widgets/mainwindow.h"
#include "widgets/textarea.h"

#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace pelisato;
using namespace Qt::StringLiterals;

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("text area") << u"txtText"_s << QRect(0, 0, 392, 128);
        QTest::newRow("first grid key") << u"btnKey(0)"_s << QRect(0, 0, 32, 32);
        QTest::newRow("second row under the first") << u"btnKey(10)"_s << QRect(0, 32, 32, 32);
        QTest::newRow("last grid key") << u"btnKey(49)"_s << QRect(288, 128, 32, 32);
        QTest::newRow("keyboard-like kind") << u"btnKeyKind(11)"_s << QRect(64, 0, 64, 32);
        QTest::newRow("symbol kind") << u"btnKeyKind(9)"_s << QRect(64, 96, 64, 32);
        QTest::newRow("space") << u"btnKey(1032)"_s << QRect(72, 344, 224, 32);
        QTest::newRow("left arrow first") << u"btnKey(193)"_s << QRect(400, 344, 32, 32);
        QTest::newRow("yen sign key") << u"btnKey(1092)"_s << QRect(224, 0, 32, 32);
        QTest::newRow("number pad hash") << u"btnKey(1035)"_s << QRect(96, 128, 32, 32);
        QTest::newRow("size key") << u"btnExKey(1)"_s << QRect(32, 0, 32, 32);
        QTest::newRow("user definitions") << u"btnUserDef"_s << QRect(32, 344, 32, 32);
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Keyboard keyboard;
        MainWindow window(keyboard);
        auto *widget = window.findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
    }

    void windowIsAFixedToolWindow()
    {
        Keyboard keyboard;
        MainWindow window(keyboard);
        QCOMPARE(window.windowTitle(), u"Pelisato"_s);
        QCOMPARE(window.size(), QSize(528, 376));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.windowFlags() & Qt::Tool);
    }

    void closingTheWindowEndsTheProgram()
    {
        Keyboard keyboard;
        MainWindow window(keyboard);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Qt ends the program only from its event loop; should the close not end it, the
        // loop is left with code 1 instead.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        giveUp.start(5000);
        QTimer::singleShot(0, &window, &QWidget::close);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void keysUseAnInstalledJapaneseGothic()
    {
        Keyboard keyboard;
        MainWindow window(keyboard);
        const QString family = QFontInfo(window.font()).family();
        const QStringList gothics{u"ＭＳ ゴシック"_s, u"MS Gothic"_s, u"IPAGothic"_s,
                                  u"Noto Sans Mono CJK JP"_s};
        QVERIFY2(gothics.contains(family), qPrintable(family));
        QCOMPARE(window.font().pointSizeF(), 9.75);
    }

    void keysMirrorTheKeyboard()
    {
        Keyboard keyboard;
        MainWindow window(keyboard);
        QObject::connect(&keyboard, &Keyboard::inputModeRequested, window.textArea(),
                         &TextArea::setInputMode);
        keyboard.Load(u"/"_s);
        QCOMPARE(window.button({KeyArray::Key, 1032})->text(), u"空白／変換"_s);
        QVERIFY(window.button({KeyArray::KeyKind, 4})->isPressed());

        QTest::mouseClick(window.button({KeyArray::KeyKind, 6}), Qt::RightButton);
        QCOMPARE(window.button({KeyArray::Key, 9})->text(), u"ｱ"_s);
        QVERIFY(window.button({KeyArray::KeyKind, 6})->isPressed());
        QVERIFY(!window.button({KeyArray::KeyKind, 4})->isPressed());
        QCOMPARE(window.textArea()->inputMode(), InputMode::HalfKatakana);
    }

    void gridKeyPushReportsItsIndex()
    {
        Keyboard keyboard;
        MainWindow window(keyboard);
        QSignalSpy spy(&window, &MainWindow::keyPushed);
        QTest::mouseClick(window.button({KeyArray::Key, 8}), Qt::LeftButton);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 8);
        QCOMPARE(spy.first().at(1).toInt(), 1);
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
