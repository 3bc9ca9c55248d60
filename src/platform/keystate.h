// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSet>

namespace pelisato {

class FocusKeySender;

// Whether a key or mouse button is down: the stand-in for GetKeyState's high bit.
class KeyState
{
public:
    virtual ~KeyState() = default;

    // Whether virtualKey (a key, or VK_LBUTTON 1, VK_RBUTTON 2, VK_MBUTTON 4) is down.
    virtual bool isKeyDown(int virtualKey) const = 0;
};

// The real key state: synthesised keys from the sender's table, physical keys and mouse buttons
// from the key and mouse events the application has seen (an application-wide event filter).
class ApplicationKeyState final : public QObject, public KeyState
{
    Q_OBJECT
public:
    // Watches the application's events; sender may be null (no synthesised keys).
    explicit ApplicationKeyState(const FocusKeySender *sender, QObject *parent = nullptr);
    ~ApplicationKeyState() override;

    bool isKeyDown(int virtualKey) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const FocusKeySender *sender_;
    QSet<int> physicalDown_;
};

} // namespace pelisato
