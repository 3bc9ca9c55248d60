// SPDX-License-Identifier: MIT
#include "send/previouswindow.h"

namespace pelisato {

PreviousWindow::PreviousWindow(std::function<bool(WindowId)> isOwn) : isOwn_(std::move(isOwn)) {}

void PreviousWindow::activated(WindowId window)
{
    if (window != 0 && !isOwn_(window))
        remembered_ = window;
}

WindowId PreviousWindow::choose(const QList<WindowId> &clients) const
{
    return remembered_ != 0 && clients.contains(remembered_) ? remembered_ : 0;
}

} // namespace pelisato
