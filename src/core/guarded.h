// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <exception>

namespace pelisato {

// Runs the start-up step named name; a step that fails is logged and skipped, and the window
// opens all the same.
template <typename Step> void guarded(const char *name, Step step)
{
    try {
        step();
    } catch (const std::exception &e) {
        qWarning("pelisato: start-up step \"%s\" failed: %s", name, e.what());
    } catch (...) {
        qWarning("pelisato: start-up step \"%s\" failed: unknown error", name);
    }
}

} // namespace pelisato
