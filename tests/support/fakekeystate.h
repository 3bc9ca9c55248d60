// SPDX-License-Identifier: MIT
#pragma once

#include "platform/keystate.h"

#include <QSet>

namespace pelisato {

// A key state the test sets by hand: the keys and buttons in down are down.
class FakeKeyState final : public KeyState
{
public:
    bool isKeyDown(int virtualKey) const override { return down.contains(virtualKey); }

    QSet<int> down;
};

} // namespace pelisato
