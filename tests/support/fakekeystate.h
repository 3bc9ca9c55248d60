#pragma once

#include "platform/keystate.h"

#include <QSet>

namespace pelisato {

// Key state with the keys a test holds down.
class FakeKeyState final : public KeyState
{
public:
    QSet<int> down;

    bool isKeyDown(int virtualKey) const override { return down.contains(virtualKey); }
};

} // namespace pelisato
