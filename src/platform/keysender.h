// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace pelisato {

// Delivers synthesised key presses and releases, by virtual-key code, to the widget with the
// keyboard focus: the stand-in for keybd_event.
class KeySender
{
public:
    virtual ~KeySender() = default;

    // Sends a press (release false) or a release of virtualKey.
    virtual void sendKey(int virtualKey, bool release) = 0;
};

// A key event synthesised from a virtual-key code. It travels the same path as a typed key
// (event filters, the widget's key handlers); the code it carries is the one it was made from.
class VirtualKeyEvent final : public QKeyEvent
{
public:
    // A press or release of virtualKey with modifiers (the synthesised modifiers that are down).
    VirtualKeyEvent(int virtualKey, bool release, Qt::KeyboardModifiers modifiers);

    // The virtual-key code the event was made from.
    int virtualKey() const { return virtualKey_; }

private:
    int virtualKey_;
};

// The real key sender: builds a VirtualKeyEvent and sends it, synchronously, to the focus
// widget (or, when no widget of the application has the focus, to the fallback target). It
// keeps the table of synthesised keys that are down.
class FocusKeySender final : public KeySender
{
public:
    // A sender with an optional fallback target.
    explicit FocusKeySender(QWidget *fallbackTarget = nullptr);

    void sendKey(int virtualKey, bool release) override;

    // Whether a synthesised press of virtualKey has not been released yet.
    bool isDown(int virtualKey) const { return down_.contains(virtualKey); }

    // The widget keys go to when no widget has the focus.
    void setFallbackTarget(QWidget *target) { fallback_ = target; }

private:
    Qt::KeyboardModifiers synthesisedModifiers() const;

    QPointer<QWidget> fallback_;
    QSet<int> down_;
};

} // namespace pelisato
