// SPDX-License-Identifier: MIT
#include "platform/previouswindow.h"

namespace pelisato {

PreviousWindow::PreviousWindow(std::function<bool(WindowId)> isOwn) : isOwn_(std::move(isOwn)) {}

// Zero and the program's own windows are skipped, so remembered_ holds the last foreign window
// that was activated.
void PreviousWindow::activated(WindowId window)
{
    if (window != 0 && !isOwn_(window))
        remembered_ = window;
}

WindowId PreviousWindow::choose(const QList<WindowId> &clients) const
{
    // The remembered window wins while it is still a client. Otherwise the last foreign entry of
    // clients is taken, and 0 when there is none.
    if (remembered_ != 0 && clients.contains(remembered_))
        return remembered_;
    for (auto it = clients.crbegin(); it != clients.crend(); ++it) {
        if (*it != 0 && !isOwn_(*it))
            return *it;
    }
    return 0;
}

} // namespace pelisato
