// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

#include <cstdint>
#include <functional>

namespace pelisato {

// An X window id (0 is none).
using WindowId = std::uint32_t;

// Remembers the window the user worked in before: the last active window that is not one of
// the program's own.
class PreviousWindow
{
public:
    // isOwn tells the program's own windows.
    explicit PreviousWindow(std::function<bool(WindowId)> isOwn);

    // The desktop reported window as the active one (0: none is active).
    void activated(WindowId window);

    // The window to send to: the remembered one while it is still among clients (the desktop's
    // normal windows), or 0. Never another window: the user did not choose it.
    WindowId choose(const QList<WindowId> &clients) const;

private:
    std::function<bool(WindowId)> isOwn_;
    WindowId remembered_ = 0;
};

} // namespace pelisato
