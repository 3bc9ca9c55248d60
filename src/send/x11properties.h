// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include <X11/Xlib.h>

namespace pelisato {

// The atom of name on display, made if it is new.
Atom x11Atom(Display *display, const char *name);

// The 32-bit items of a window's property of type, empty when it has none.
std::vector<unsigned long> x11PropertyItems(Display *display, Window window, Atom property,
                                            Atom type);

} // namespace pelisato
