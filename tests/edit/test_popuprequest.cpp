// SPDX-License-Identifier: MIT
#include "edit/popuprequest.h"
#include "platform/virtualkey.h"
#include "support/fakekeystate.h"
#include "support/recordingkeysender.h"
#include "widgets/textareamenufilter.h"

#include <QContextMenuEvent>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace pelisato;

namespace {

// Records the events that reach the text area's viewport past the menu filter.
class EventRecorder final : public QObject
{
public:
    QList<QEvent::Type> seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen.append(event->type());
        return false;
    }
};

// A text area with the request, its filter and a recorder in front of the text area's own
// handling; the popup is counted, and the filter's state is noted when it opens.
struct Fixture
{
    Fixture()
        : filter(&area), keys(log), request(keyState, keys, filter, [this] {
              ++popups;
              filterWhenShown = filter.isInstalled();
          })
    {
        area.setContextMenuPolicy(Qt::PreventContextMenu); // Qt's own menu would pop up here
        area.viewport()->installEventFilter(&recorder); // before the menu filter: sees what passes
    }

    // Sends an event to the viewport and tells whether it got past the filter.
    bool reaches(QEvent &&event)
    {
        recorder.seen.clear();
        QCoreApplication::sendEvent(area.viewport(), &event);
        return recorder.seen.contains(event.type());
    }

    bool rightReleaseReaches()
    {
        return reaches(QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                                   Qt::RightButton, Qt::NoButton, Qt::NoModifier));
    }

    QPlainTextEdit area;
    EventRecorder recorder;
    TextAreaMenuFilter filter;
    FakeKeyState keyState;
    EventLog log;
    RecordingKeySender keys;
    EditPopupRequest request;
    int popups = 0;
    bool filterWhenShown = true;
};

enum class Request { RightButton, MenuKey, ShiftF10 };

} // namespace

class TestPopupRequest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnlyAfterTheRelease_data();
    void opensOnlyAfterTheRelease();
    void twoQuickRightPressesLeaveNoFilter();
    void filterSwallowsOnlyRightReleaseAndContextMenu_data();
    void filterSwallowsOnlyRightReleaseAndContextMenu();
};

void TestPopupRequest::opensOnlyAfterTheRelease_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<int>("heldKey");
    QTest::addColumn<bool>("filtered");
    QTest::newRow("right button") << Request::RightButton << vk::RButton << true;
    QTest::newRow("application key") << Request::MenuKey << vk::Apps << true;
    QTest::newRow("Shift+F10 installs no filter") << Request::ShiftF10 << vk::RButton << false;
}

void TestPopupRequest::opensOnlyAfterTheRelease()
{
    QFETCH(Request, request);
    QFETCH(int, heldKey);
    QFETCH(bool, filtered);
    Fixture f;
    QTimer &waiting =
        request == Request::MenuKey ? f.request.timMenuKeyUp() : f.request.timRightClick();
    auto tick = [&] {
        if (request == Request::MenuKey)
            f.request.tickMenuKeyUp();
        else
            f.request.tickRightClick();
    };
    f.keyState.down.insert(heldKey);
    switch (request) {
    case Request::RightButton:
        f.request.rightButtonDown();
        break;
    case Request::MenuKey:
        f.request.menuKeyUp();
        break;
    case Request::ShiftF10:
        f.request.shiftF10();
        break;
    }
    QVERIFY(waiting.isActive());
    QCOMPARE(f.filter.isInstalled(), filtered);
    QCOMPARE(f.rightReleaseReaches(), !filtered);

    tick(); // still held: nothing happens
    QVERIFY(waiting.isActive());
    QVERIFY(!f.request.timRightUp().isActive());
    QVERIFY(f.log.entries().isEmpty());

    f.keyState.down.remove(heldKey);
    tick(); // released: Escape, then the popup at the next tick
    QVERIFY(!waiting.isActive());
    QCOMPARE(f.log.entries(), (QStringList{u"27 down"_s, u"27 up"_s}));
    QVERIFY(f.request.timRightUp().isActive());
    QCOMPARE(f.popups, 0);

    f.request.tickRightUp();
    QVERIFY(!f.request.timRightUp().isActive());
    QCOMPARE(f.popups, 1);
    QVERIFY(!f.filterWhenShown);
    QVERIFY(f.rightReleaseReaches());
}

void TestPopupRequest::twoQuickRightPressesLeaveNoFilter()
{
    Fixture f;
    f.keyState.down.insert(vk::RButton);
    f.request.rightButtonDown();
    f.request.tickRightClick();
    f.request.rightButtonDown();
    QVERIFY(!f.rightReleaseReaches());
    f.keyState.down.clear();
    f.request.tickRightClick();
    f.request.tickRightUp();
    QCOMPARE(f.popups, 1);
    QVERIFY(f.rightReleaseReaches());
    QVERIFY(f.reaches(QContextMenuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5))));
}

void TestPopupRequest::filterSwallowsOnlyRightReleaseAndContextMenu_data()
{
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("reaches");
    QTest::newRow("right release is swallowed")
        << QEvent::MouseButtonRelease << Qt::RightButton << false;
    QTest::newRow("context menu is swallowed") << QEvent::ContextMenu << Qt::NoButton << false;
    QTest::newRow("right press passes") << QEvent::MouseButtonPress << Qt::RightButton << true;
    QTest::newRow("left release passes") << QEvent::MouseButtonRelease << Qt::LeftButton << true;
    QTest::newRow("right double click passes")
        << QEvent::MouseButtonDblClick << Qt::RightButton << true;
}

void TestPopupRequest::filterSwallowsOnlyRightReleaseAndContextMenu()
{
    QFETCH(QEvent::Type, type);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, reaches);
    Fixture f;
    f.filter.install();
    f.filter.install(); // never stacked: one removal takes it off
    if (type == QEvent::ContextMenu) {
        QCOMPARE(
            f.reaches(QContextMenuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5))),
            reaches);
    } else {
        QCOMPARE(f.reaches(QMouseEvent(type, QPointF(5, 5), QPointF(5, 5), button, button,
                                       Qt::NoModifier)),
                 reaches);
    }
    f.filter.remove();
    QVERIFY(f.rightReleaseReaches());
}

QTEST_MAIN(TestPopupRequest)
#include "test_popuprequest.moc"
