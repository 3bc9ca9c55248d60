// SPDX-License-Identifier: MIT
#pragma once

#include "send/previouswindow.h"
#include "send/textsender.h"

#include <QByteArray>

#include <functional>
#include <memory>

namespace pelisato {

// The typing back ends, in a module of their own that the program loads at the first send, so
// that a start that never sends never loads the libraries they need (XTest, Wayland).
class TypingModule
{
public:
    virtual ~TypingModule() = default;

    // Types on the X display displayName into the window target gives (0: none) at each send.
    // Null when the server lacks XTest.
    virtual std::unique_ptr<TextSender> createX11(const QByteArray &displayName,
                                                  std::function<WindowId()> target) = 0;

    // Types through the virtual keyboard of the session's Wayland compositor; null when it
    // offers none.
    virtual std::unique_ptr<TextSender> createWayland() = 0;

    // Takes the characters off the spare keys that a run which ended without restoring the
    // keyboard map left on the X display displayName.
    virtual void restoreSpareKeys(const QByteArray &displayName) = 0;
};

// The name of the module's one exported function, of type TypingModuleEntry.
inline constexpr char typingModuleEntry[] = "pelisato_typing_module";
using TypingModuleEntry = TypingModule *(*)();

// The root window property that names the spare keys while characters are on them: the
// process id of the program that put them there, then the keycodes.
inline constexpr char spareKeysProperty[] = "_PELISATO_SPARE_KEYS";

} // namespace pelisato
