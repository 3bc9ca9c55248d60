// SPDX-License-Identifier: MIT
#pragma once

#include "platform/previouswindow.h"
#include "platform/textsender.h"

#include <QAbstractNativeEventFilter>
#include <QList>

#include <memory>

struct _XDisplay;

namespace pelisato {

// Types into the window the user worked in before, on X11: it follows the active window
// (_NET_ACTIVE_WINDOW on the root window), asks the window manager to activate the remembered
// one, waits until it is active, and types with XTest. Characters go on the keyboard map's
// spare keys, every character of a batch in one map change, and one change restores the map.
class X11TextSender final : public TextSender, private QAbstractNativeEventFilter
{
public:
    // A sender on Qt's X display, or null when Qt runs elsewhere or the server lacks XTest.
    static std::unique_ptr<X11TextSender> create();
    ~X11TextSender() override;

    Result send(const QString &text) override;

private:
    explicit X11TextSender(_XDisplay *display);
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    WindowId activeWindow() const;
    QList<WindowId> normalClients() const;
    bool activate(WindowId window) const;
    bool modifiersReleased() const;
    bool type(const QString &text) const;

    _XDisplay *display_;
    unsigned long root_;
    unsigned long activeAtom_;
    PreviousWindow previous_;
};

} // namespace pelisato
