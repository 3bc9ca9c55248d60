// SPDX-License-Identifier: MIT
#pragma once

#include "send/previouswindow.h"
#include "send/textsender.h"

#include <optional>

namespace pelisato {

// What the desktop looks like before a batch of keys is typed.
struct DesktopNow
{
    WindowId active = 0;       // the active window
    bool modifierHeld = false; // Shift, Control, Alt or Super is down
    bool escapeHeld = false;   // the user presses Escape to cancel
    bool cancelled = false;    // the program cancelled (a click on the notice, its end)
};

// Why typing into target must stop now, or nothing when the next batch may go: a key typed
// into another window, or with the user's modifier, would do what the user never asked.
std::optional<TextSender::Status> stopReason(const DesktopNow &now, WindowId target);

} // namespace pelisato
