// SPDX-License-Identifier: MIT
#include "send/x11properties.h"

namespace pelisato {

Atom x11Atom(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

std::vector<unsigned long> x11PropertyItems(Display *display, Window window, Atom property,
                                            Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        const auto *values = reinterpret_cast<const unsigned long *>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

} // namespace pelisato
