// SPDX-License-Identifier: MIT
#pragma once

#include "send/textsender.h"

#include <memory>

namespace pelisato {

// The typing back end of the desktop the program runs on (X11 or a Wayland compositor), or null
// where the text can only go on the clipboard. The back end's module is loaded at the first
// send; on X11 the window used before is followed from the start, and spare keys that an
// earlier run left mapped are restored soon after it.
std::unique_ptr<TextSender> createTypingSender();

} // namespace pelisato
