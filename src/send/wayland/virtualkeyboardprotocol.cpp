// SPDX-License-Identifier: MIT
// The virtual keyboard protocol's interface tables, as wayland-scanner writes them in C. The
// header comes first so that the tables' declarations give them external linkage in C++; the
// hidden visibility the C code adds after that declaration changes nothing in a static library.
#pragma GCC diagnostic ignored "-Wattributes"
extern "C" {
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "virtual-keyboard-unstable-v1-protocol.c"
}
