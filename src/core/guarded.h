// SPDX-License-Identifier: MIT
#pragma once

namespace pelisato {

// Runs one start-up step; a step that fails is skipped, and the window opens all the same.
template <typename Step> void guarded(Step step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace pelisato
