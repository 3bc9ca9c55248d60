// SPDX-License-Identifier: MIT
#pragma once

#include "send/previouswindow.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QList>

#include <memory>

struct _XDisplay;

namespace pelisato {

// Follows the active window on X11 (_NET_ACTIVE_WINDOW on the root window, through Qt's own
// connection) to know the window the user worked in before the keyboard.
class X11WindowWatch final : private QAbstractNativeEventFilter
{
public:
    // A watch on Qt's X display, or null when Qt runs elsewhere.
    static std::unique_ptr<X11WindowWatch> create();
    ~X11WindowWatch() override;

    // The window to send to: the one used before, while it is still a normal window; else 0.
    WindowId target() const;

    // The name of the display, for a connection of another's own.
    QByteArray displayName() const;

    // Whether a run that has ended left characters on spare keys (see spareKeysProperty).
    bool spareKeysLeftMapped() const;

private:
    explicit X11WindowWatch(_XDisplay *display);
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    WindowId activeWindow() const;
    QList<WindowId> normalClients() const;

    _XDisplay *display_;
    unsigned long root_;
    unsigned long activeAtom_;
    PreviousWindow previous_;
};

} // namespace pelisato
