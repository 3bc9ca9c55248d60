// SPDX-License-Identifier: MIT
#include "send/typingcheck.h"

namespace pelisato {

std::optional<TextSender::Status> stopReason(const DesktopNow &now, WindowId target)
{
    if (now.cancelled || now.escapeHeld)
        return TextSender::Status::Cancelled;
    if (target == 0)
        return TextSender::Status::NoTarget;
    if (now.active != target || now.modifierHeld)
        return TextSender::Status::FocusMoved;
    return std::nullopt;
}

} // namespace pelisato
