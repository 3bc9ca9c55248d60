// SPDX-License-Identifier: MIT
#pragma once

#include "platform/textsender.h"

#include <memory>

namespace pelisato {

// The typing back end of the desktop the program runs on (X11 or a wlroots compositor), or
// null where the text can only go on the clipboard.
std::unique_ptr<TextSender> createTypingSender();

} // namespace pelisato
