// SPDX-License-Identifier: MIT
#include "platform/keystate.h"

#include "platform/keysender.h"
#include "platform/virtualkey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace pelisato {

namespace {

// Any button other than left, right or middle gives 0, which the filter below treats as "no code"
// and ignores.
int virtualKeyOfButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return vk::LButton;
    case Qt::RightButton:
        return vk::RButton;
    case Qt::MiddleButton:
        return vk::MButton;
    default:
        return 0;
    }
}

} // namespace

// The filter sits on the application object, so it sees events for every object before they reach
// their receiver. Without an application nothing is installed and physicalDown_ stays empty, so
// only the sender's table can report a key as down.
ApplicationKeyState::ApplicationKeyState(const FocusKeySender *sender, QObject *parent)
    : QObject(parent), sender_(sender)
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

ApplicationKeyState::~ApplicationKeyState()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

// Either source is enough: Shift held by the user and Shift held by a synthesised stroke both
// report true, and the table lookups cost the same whichever way the key went down.
bool ApplicationKeyState::isKeyDown(int virtualKey) const
{
    return physicalDown_.contains(virtualKey) || (sender_ && sender_->isDown(virtualKey));
}

bool ApplicationKeyState::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        // Synthesised keys are in the sender's table; auto-repeat releases are not releases.
        if (dynamic_cast<VirtualKeyEvent *>(keyEvent) || keyEvent->isAutoRepeat())
            break;
        // Keys with no code are ignored. Only the virtual key is stored; the stroke's shift flag
        // plays no part in the down state.
        if (const auto stroke = keyStrokeOf(*keyEvent)) {
            if (event->type() == QEvent::KeyPress)
                physicalDown_.insert(stroke->virtualKey);
            else
                physicalDown_.remove(stroke->virtualKey);
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        // The same press reaches the filter once per widget it propagates to; a set absorbs that.
        const int code = virtualKeyOfButton(static_cast<QMouseEvent *>(event)->button());
        if (code == 0)
            break;
        // Press and double click both count as presses, since a double click arrives in place of a
        // second press event.
        if (event->type() == QEvent::MouseButtonRelease)
            physicalDown_.remove(code);
        else
            physicalDown_.insert(code);
        break;
    }
    case QEvent::ApplicationDeactivate:
        // Releases that happen in another application never reach us.
        physicalDown_.clear();
        break;
    default:
        break;
    }
    // Always hands the event on (the base returns false), so the filter only watches and never
    // swallows a key or click.
    return QObject::eventFilter(watched, event);
}

} // namespace pelisato
