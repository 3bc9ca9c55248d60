// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>

#include <functional>
#include <optional>

class QKeyEvent;

namespace pelisato {

// Tells a held key's repeats from its release. A key held down repeats as releases and presses;
// only its last release is its key-up. The desktop does not always mark a release that belongs
// to a repeat (the press that follows may not have arrived yet), so a release from the desktop
// is held back for a moment: a press of the same key at the release's very time drops it, any
// other press, a flush or the moment passing lets its key-up out.
class KeyRepeatFilter final
{
public:
    // Hands each key-up that gets through to keyUp (virtual-key code, shift state).
    explicit KeyRepeatFilter(std::function<void(int virtualKey, int shift)> keyUp);

    // A key press: ends the release held back, dropping it when the press repeats its key.
    void pressed(const QKeyEvent &event);

    // The release of virtualKey with shift (1 Shift, 2 Ctrl, 4 Alt), not an auto-repeat: a
    // release from the desktop is held back, any other gives its key-up at once.
    void released(const QKeyEvent &event, int virtualKey, int shift);

    // Lets out the key-up of a release held back, if any.
    void flush();

private:
    struct HeldRelease
    {
        int key;
        quint64 time;
        int virtualKey;
        int shift;
    };

    std::function<void(int, int)> keyUp_;
    std::optional<HeldRelease> heldRelease_;
    QTimer heldReleaseTimer_;
};

} // namespace pelisato
