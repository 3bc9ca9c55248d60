// SPDX-License-Identifier: MIT
#include "desktop/fixedsizeguard.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace pelisato {

using namespace Qt::StringLiterals;

FixedSizeGuard::FixedSizeGuard(QWidget *window) : QObject(window), window_(window)
{
    window_->installEventFilter(this);
}

bool FixedSizeGuard::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The toolkit bounds every size it commits by the window's maximum; a compositor that
        // configured another size then ends the program. Unbounded, it answers what was asked.
        if (QGuiApplication::platformName().startsWith(u"wayland"_s) && window_->windowHandle())
            window_->windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        break;
    case QEvent::WindowStateChange:
        // Later: the toolkit answers the compositor first, and only a state it has applied can
        // be asked back.
        if (!restorePending_) {
            restorePending_ = true;
            QMetaObject::invokeMethod(this, &FixedSizeGuard::restore, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return false;
}

void FixedSizeGuard::restore()
{
    restorePending_ = false;
    const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (window_->windowState() & enlarged)
        window_->setWindowState(window_->windowState() & ~enlarged);
}

} // namespace pelisato
