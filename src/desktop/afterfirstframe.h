// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

namespace pelisato {

// Runs run once, from the event loop, after window's first painting has reached the screen:
// for start-up work that the first frame should not wait for.
void runAfterFirstFrame(QWidget &window, std::function<void()> run);

} // namespace pelisato
