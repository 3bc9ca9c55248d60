// SPDX-License-Identifier: MIT
#include "platform/eventyield.h"
#include "platform/keysender.h"
#include "platform/keystate.h"
#include "platform/virtualkey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;
using namespace pelisato;

namespace {

// A widget that records the key events it receives as (virtual key, shift, press).
class KeyTarget final : public QWidget
{
public:
    // One observed event: the virtual key from keyStrokeOf, or -1 when it gives none, whether
    // Shift was reported, and whether it was a press.
    struct Seen
    {
        int virtualKey;
        bool shift;
        bool press;
        bool operator==(const Seen &) const = default;
    };
    QList<Seen> seen;

protected:
    void keyPressEvent(QKeyEvent *event) override { record(event, true); }
    void keyReleaseEvent(QKeyEvent *event) override { record(event, false); }

private:
    void record(QKeyEvent *event, bool press)
    {
        // Qt flips the Shift modifier of the Shift key's own events; only other keys say
        // whether Shift was down.
        const auto stroke = keyStrokeOf(*event);
        const int code = stroke ? stroke->virtualKey : -1;
        // For keys isModifierKey accepts, shift is forced to false, so only keys sent while Shift
        // is down show it.
        seen.append({code, stroke && stroke->shift && !isModifierKey(code), press});
    }
};

} // namespace

// QTEST_MAIN rather than the GUI-less form, since these tests create widgets and deliver key and
// mouse events to them.
class TestPlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keyStrokeOfTypedKey_data();
    void keyStrokeOfTypedKey();
    void synthesisedEventKeepsItsCode_data();
    void synthesisedEventKeepsItsCode();
    void senderDeliversAndKeepsTable();
    void keyStateSeesPhysicalAndSynthesisedKeys();
    void keyStateSeesMouseButtons();
    void yieldRunsPendingEvents();
};

// Each row describes a typed key as Qt reports it on a US layout, together with the
// Japanese-layout virtual key and shift state expected, or -1 when no key code exists.
void TestPlatform::keyStrokeOfTypedKey_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("virtualKey"); // -1: no code
    QTest::addColumn<bool>("shift");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int keypad = Qt::KeypadModifier;
    QTest::newRow("a") << int(Qt::Key_A) << none << u"a"_s << 0x41 << false;
    QTest::newRow("shift a") << int(Qt::Key_A) << shift << u"A"_s << 0x41 << true;
    QTest::newRow("digit") << int(Qt::Key_5) << none << u"5"_s << 0x35 << false;
    // "=" needs no Shift on the US layout but is Shift plus the 0xBD key on the Japanese one, so
    // shift comes out true with no Shift modifier present.
    QTest::newRow("US = is Japanese shift -")
        << int(Qt::Key_Equal) << none << u"="_s << 0xBD << true;
    QTest::newRow("US shift = (+) is Japanese shift ;")
        << int(Qt::Key_Plus) << shift << u"+"_s << 0xBB << true;
    QTest::newRow("comma") << int(Qt::Key_Comma) << none << u","_s << 0xBC << false;
    QTest::newRow("period") << int(Qt::Key_Period) << none << u"."_s << 0xBE << false;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << u"-"_s << 0xBD << false;
    QTest::newRow("slash") << int(Qt::Key_Slash) << none << u"/"_s << 0xBF << false;
    // The reverse also occurs: "@" typed with Shift maps to 0xC0 with shift false.
    QTest::newRow("US shift 2 (@) is Japanese @")
        << int(Qt::Key_At) << shift << u"@"_s << 0xC0 << false;
    QTest::newRow("US ' is Japanese shift 7")
        << int(Qt::Key_Apostrophe) << none << u"'"_s << 0x37 << true;
    QTest::newRow("bracket") << int(Qt::Key_BracketLeft) << none << u"["_s << 0xDB << false;
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << none << u"\\"_s << 0xE2 << false;
    // ¥ and | both map to 0xDC and differ only in the shift flag.
    QTest::newRow("yen") << int(Qt::Key_yen) << none << u"\u00A5"_s << 0xDC << false;
    QTest::newRow("bar") << int(Qt::Key_Bar) << shift << u"|"_s << 0xDC << true;
    QTest::newRow("tilde") << int(Qt::Key_AsciiTilde) << shift << u"~"_s << 0xDE << true;
    QTest::newRow("exclamation") << int(Qt::Key_Exclam) << shift << u"!"_s << 0x31 << true;
    // The keypad modifier selects the number-pad codes: Key_5 gives 0x65 rather than 0x35, and
    // Key_Period gives 0x6E rather than 0xBE.
    QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << u"5"_s << 0x65 << false;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << u"*"_s << 0x6A << false;
    QTest::newRow("keypad .") << int(Qt::Key_Period) << keypad << u"."_s << 0x6E << false;
    // Keypad Enter and Return share 0x0D.
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << keypad << u"\r"_s << 0x0D << false;
    QTest::newRow("return") << int(Qt::Key_Return) << none << u"\r"_s << 0x0D << false;
    // Keys with no text are mapped from the Qt key alone.
    QTest::newRow("F10") << int(Qt::Key_F10) << none << QString() << 0x79 << false;
    QTest::newRow("left") << int(Qt::Key_Left) << none << QString() << 0x25 << false;
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << QString() << 0x2E << false;
    QTest::newRow("space") << int(Qt::Key_Space) << none << u" "_s << 0x20 << false;
    // A letter with no key on the layout gives no stroke.
    QTest::newRow("unknown letter") << int(Qt::Key_Eacute) << none << u"\u00E9"_s << -1 << false;
}

void TestPlatform::keyStrokeOfTypedKey()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, virtualKey);
    QFETCH(bool, shift);
    // The event carries only the row's key, modifiers and text, so that is all keyStrokeOf has to
    // go on.
    const QKeyEvent event(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), text);
    const auto stroke = keyStrokeOf(event);
    if (virtualKey < 0) {
        QVERIFY(!stroke);
        return;
    }
    QVERIFY(stroke);
    QCOMPARE(stroke->virtualKey, virtualKey);
    QCOMPARE(stroke->shift, shift);
}

// Round trip: a virtual key turned into a VirtualKeyEvent must report the matching Qt key and map
// back to the same code.
void TestPlatform::synthesisedEventKeepsItsCode_data()
{
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<int>("qtKey");
    QTest::newRow("letter") << 0x41 << int(Qt::Key_A);
    QTest::newRow("layout key 0xBC") << 0xBC << int(Qt::Key_Comma);
    QTest::newRow("yen key") << 0xDC << int(Qt::Key_yen);
    QTest::newRow("number-pad decimal") << 0x6E << int(Qt::Key_Period);
    QTest::newRow("delete") << 0x2E << int(Qt::Key_Delete);
    QTest::newRow("F10") << 0x79 << int(Qt::Key_F10);
    QTest::newRow("kana key") << 0x15 << int(Qt::Key_Kana_Lock);
}

void TestPlatform::synthesisedEventKeepsItsCode()
{
    QFETCH(int, virtualKey);
    QFETCH(int, qtKey);
    // Every event is built with Shift, so the flag's passage through keyStrokeOf is checked too;
    // the keypad modifier must be set exactly for codes isKeypadKey accepts, such as 0x6E.
    const VirtualKeyEvent event(virtualKey, false, Qt::ShiftModifier);
    QCOMPARE(event.key(), qtKey);
    QCOMPARE(event.modifiers().testFlag(Qt::KeypadModifier), isKeypadKey(virtualKey));
    const auto stroke = keyStrokeOf(event);
    QVERIFY(stroke);
    QCOMPARE(stroke->virtualKey, virtualKey);
    QVERIFY(stroke->shift);
}

// FocusKeySender delivers events to the target and keeps a table of the keys it holds down; a
// second sendKey argument of true releases the key.
void TestPlatform::senderDeliversAndKeepsTable()
{
    KeyTarget target;
    FocusKeySender sender(&target);
    sender.sendKey(vk::Shift, false);
    QVERIFY(sender.isDown(vk::Shift));
    sender.sendKey(0x41, false);
    QVERIFY(sender.isDown(0x41));
    sender.sendKey(0x41, true);
    sender.sendKey(vk::Shift, true);
    QVERIFY(!sender.isDown(0x41));
    QVERIFY(!sender.isDown(vk::Shift));
    sender.sendKey(0x42, false);
    // 0x42 is sent after Shift came up, so its events carry no Shift.
    sender.sendKey(0x42, true);
    using Seen = KeyTarget::Seen;
    // Shift held by the sender reaches the keys sent while it is down.
    QCOMPARE(target.seen, (QList<Seen>{{vk::Shift, false, true},
                                       {0x41, true, true},
                                       {0x41, true, false},
                                       {vk::Shift, false, false},
                                       {0x42, false, true},
                                       {0x42, false, false}}));
}

// ApplicationKeyState follows both key events delivered to the widget and the keys the sender
// synthesises.
void TestPlatform::keyStateSeesPhysicalAndSynthesisedKeys()
{
    KeyTarget target;
    FocusKeySender sender(&target);
    ApplicationKeyState state(&sender);
    QVERIFY(!state.isKeyDown(vk::F10));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
    QVERIFY(state.isKeyDown(vk::F10));
    // The last QKeyEvent argument marks this release as auto-repeat, and such a release must leave
    // the key down.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_F10, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&target, &repeatRelease);
    QVERIFY2(state.isKeyDown(vk::F10), "an auto-repeat release is no release");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F10, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &release);
    QVERIFY(!state.isKeyDown(vk::F10));

    sender.sendKey(vk::Control, false);
    QVERIFY(state.isKeyDown(vk::Control));
    sender.sendKey(vk::Control, true);
    QVERIFY(!state.isKeyDown(vk::Control));
}

// With a null sender the state still follows mouse buttons pressed on a plain widget, reporting
// them under vk::RButton and vk::LButton.
void TestPlatform::keyStateSeesMouseButtons()
{
    QWidget widget;
    widget.resize(50, 50);
    ApplicationKeyState state(nullptr);
    QTest::mousePress(&widget, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(state.isKeyDown(vk::RButton));
    QVERIFY(!state.isKeyDown(vk::LButton));
    QTest::mouseRelease(&widget, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!state.isKeyDown(vk::RButton));
}

// The lambda is queued, so it runs only when events are processed; yield() must process pending
// events before it returns.
void TestPlatform::yieldRunsPendingEvents()
{
    bool ran = false;
    QMetaObject::invokeMethod(
        this, [&ran] { ran = true; }, Qt::QueuedConnection);
    ProcessEventsYield yield;
    yield.yield();
    QVERIFY(ran);
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
