// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace pelisato {

class KeySender;
class KeyState;

// The filter on the text area that swallows the right-button release and the context-menu
// event while a request waits, so that the text area opens no menu of its own.
class RequestFilter
{
public:
    virtual ~RequestFilter() = default;

    // Puts the filter in place (once: an installed filter is taken off first).
    virtual void install() = 0;

    // Takes the filter off; nothing when it is not installed.
    virtual void remove() = 0;
};

// Carries a request for the edit popup from the handler that saw it to the moment the right
// button or the application key is up: timRightClick or timMenuKeyUp poll the button or key at
// every tick; once it is up, Escape is injected and timRightUp opens the popup at its next tick.
// The timers run only while a request is under way; tests call the ticks directly.
class EditPopupRequest final : public QObject
{
    Q_OBJECT
public:
    // showPopup builds and shows the popup and returns after it closed.
    EditPopupRequest(const KeyState &keyState, KeySender &keys, RequestFilter &filter,
                     std::function<void()> showPopup, QObject *parent = nullptr);

    // The right mouse button went down on the text area.
    void rightButtonDown();

    // The application key went up on the text area.
    void menuKeyUp();

    // Shift+F10 went down on the text area: a request without the filter.
    void shiftF10();

    // One timer tick each.
    void tickRightClick();
    void tickMenuKeyUp();
    void tickRightUp();

    QTimer &timRightClick() { return timRightClick_; }
    QTimer &timMenuKeyUp() { return timMenuKeyUp_; }
    QTimer &timRightUp() { return timRightUp_; }

    // Whether the filter is in place.
    bool filterInstalled() const { return filterInstalled_; }

private:
    void installFilter();
    void released(QTimer &waiting);

    const KeyState &keyState_;
    KeySender &keys_;
    RequestFilter &filter_;
    std::function<void()> showPopup_;
    QTimer timRightClick_;
    QTimer timMenuKeyUp_;
    QTimer timRightUp_;
    bool filterInstalled_ = false;
};

} // namespace pelisato
