// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyentry.h"

namespace pelisato {

class EventYield;
class KeySender;

// Turns a stroke string into synthesised key presses and releases: every ordinary key is
// pressed and released in turn, the modifier keys (Shift, Ctrl, Alt, kana) stay down until all
// ordinary keys are done and are then released in reverse order.
class StrokeSender
{
public:
    // A sender delivering through keys and yielding through yield after every event.
    StrokeSender(KeySender &keys, EventYield &yield) : keys_(keys), yield_(yield) {}

    // Sends strokes; false, with nothing sent at all, when a character is not a one-byte
    // code-page-932 character (not a key code).
    bool SendStrokes(const StrokeString &strokes);

private:
    KeySender &keys_;
    EventYield &yield_;
};

} // namespace pelisato
