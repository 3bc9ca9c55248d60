// SPDX-License-Identifier: MIT
#include "widgets/keybutton.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace pelisato;
using namespace Qt::StringLiterals;

class TestKeyButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void releaseInsideTheKeyPushes_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("pushed");
        QTest::newRow("top left corner") << QPoint(0, 0) << true;
        QTest::newRow("last pixel") << QPoint(31, 31) << true;
        QTest::newRow("one past the right edge") << QPoint(32, 10) << false;
        QTest::newRow("one past the bottom edge") << QPoint(10, 32) << false;
        QTest::newRow("left of the key") << QPoint(-1, 10) << false;
        QTest::newRow("above the key") << QPoint(10, -1) << false;
    }

    void releaseInsideTheKeyPushes()
    {
        QFETCH(QPoint, release);
        QFETCH(bool, pushed);
        KeyButton key;
        key.resize(32, 32);
        QSignalSpy spy(&key, &KeyButton::Pushed);
        QTest::mousePress(&key, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(spy.size(), 0); // a press alone raises nothing
        QTest::mouseRelease(&key, Qt::LeftButton, {}, release);
        QCOMPARE(spy.size(), pushed ? 1 : 0);
    }

    // The one-pixel edge: light above and to the left, dark below and to the right (the
    // other way round while pushed in), each corner going to the lower-right edge.
    void edgesShowWhetherTheKeyIsPushedIn_data()
    {
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QPalette::ColorRole>("colour");
        for (const bool pressed : {false, true}) {
            const QPalette::ColorRole upperLeft = pressed ? QPalette::Shadow : QPalette::Light;
            const QPalette::ColorRole lowerRight = pressed ? QPalette::Light : QPalette::Shadow;
            const char *state = pressed ? "pushed in, " : "";
            QTest::addRow("%stop left", state) << pressed << QPoint(0, 0) << upperLeft;
            QTest::addRow("%stop edge", state) << pressed << QPoint(15, 0) << upperLeft;
            QTest::addRow("%sleft edge", state) << pressed << QPoint(0, 20) << upperLeft;
            QTest::addRow("%stop right", state) << pressed << QPoint(31, 0) << lowerRight;
            QTest::addRow("%sbottom left", state) << pressed << QPoint(0, 31) << lowerRight;
            QTest::addRow("%sright edge", state) << pressed << QPoint(31, 20) << lowerRight;
            QTest::addRow("%sbottom edge", state) << pressed << QPoint(15, 31) << lowerRight;
            QTest::addRow("%sinside the edge", state)
                << pressed << QPoint(1, 1) << QPalette::Button;
            QTest::addRow("%slast inner pixel", state)
                << pressed << QPoint(30, 30) << QPalette::Button;
        }
    }

    void edgesShowWhetherTheKeyIsPushedIn()
    {
        QFETCH(bool, pressed);
        QFETCH(QPoint, pixel);
        QFETCH(QPalette::ColorRole, colour);
        KeyButton key;
        key.resize(32, 32);
        key.setPressed(pressed);
        const QImage image = key.grab().toImage();
        QCOMPARE(image.pixel(pixel), key.palette().color(colour).rgb());
    }

    void pushedReportsButtonAndShift_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("buttonCode");
        QTest::addColumn<int>("shiftCode");
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers() << 1 << 0;
        QTest::newRow("right with shift")
            << Qt::RightButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2 << 1;
        QTest::newRow("middle with ctrl alt")
            << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << 4
            << 6;
    }

    void pushedReportsButtonAndShift()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, buttonCode);
        QFETCH(int, shiftCode);
        KeyButton key;
        key.resize(32, 32);
        QSignalSpy spy(&key, &KeyButton::Pushed);
        QTest::mouseClick(&key, button, modifiers, QPoint(7, 9));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().at(0).toInt(), buttonCode);
        QCOMPARE(spy.first().at(1).toInt(), shiftCode);
        QCOMPARE(spy.first().at(2).toFloat(), 7.0f);
        QCOMPARE(spy.first().at(3).toFloat(), 9.0f);
    }

    void hoverReportsMovement()
    {
        KeyButton key;
        key.resize(32, 32);
        key.show();
        QSignalSpy spy(&key, &KeyButton::Hovered);
        QTest::mouseMove(&key, QPoint(3, 4));
        QTRY_VERIFY(spy.size() >= 1);
        QCOMPARE(spy.last().at(2).toFloat(), 3.0f);
    }

    void propertiesReadBackWhatWasWritten()
    {
        KeyButton key;
        key.setPressed(true);
        key.setPressed(true);
        QVERIFY(key.isPressed());
        key.setPressed(false);
        QVERIFY(!key.isPressed());
        key.setStrong(true);
        QVERIFY(key.isStrong());
        key.setText(u"か"_s);
        QCOMPARE(key.text(), u"か"_s);
    }

    void captionIsCentredAsABlock()
    {
        KeyButton key;
        key.resize(32, 32);
        key.setText(u"ﾕｰｻﾞ\r\n定義"_s);
        const QRectF twoLines = key.captionRect();
        key.setText(u"ﾕｰｻﾞ"_s);
        const QRectF oneLine = key.captionRect();
        QCOMPARE(twoLines.height(), 2 * oneLine.height());
        QCOMPARE(twoLines.center().y(), 16.0);
        QCOMPARE(twoLines.center().x(), 16.0);
    }

    void boldWidensTheCaptionOnRewrite()
    {
        KeyButton key;
        key.resize(64, 32);
        key.setText(u"www"_s);
        const qreal regular = key.captionRect().width();
        key.setBold(true);
        key.setText(u"www"_s);
        QVERIFY(key.captionRect().width() >= regular);
        QCOMPARE(key.captionRect().center().x(), 32.0);
    }

    void clickLeavesTheFocusWhereItWas()
    {
        QWidget window;
        auto *edit = new QLineEdit(&window);
        auto *key = new KeyButton(&window);
        key->setGeometry(0, 40, 32, 32);
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(edit->hasFocus());
        QCOMPARE(key->focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(TestKeyButton)
#include "test_keybutton.moc"
