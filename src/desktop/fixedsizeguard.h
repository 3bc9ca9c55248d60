// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

namespace pelisato {

// Keeps a fixed-size window at its size when the window system asks otherwise. A Wayland
// compositor may ask for maximized or full-screen (its window menu, a key binding, the title bar
// drawn by the toolkit) and ends a client whose next frame has another size; so on Wayland the
// window may take the size asked for, and the guard asks straight back for the normal state,
// which brings back the fixed size.
class FixedSizeGuard final : public QObject
{
public:
    // Guards window (its parent).
    explicit FixedSizeGuard(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restore();

    QWidget *window_;
    bool restorePending_ = false;
};

} // namespace pelisato
