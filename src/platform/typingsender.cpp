// SPDX-License-Identifier: MIT
#include "platform/typingsender.h"

#include "platform/textsendaction.h"
#include "platform/waylandtextsender.h"
#include "platform/x11textsender.h"

#include <QGuiApplication>

namespace pelisato {

std::unique_ptr<TextSender> createTypingSender()
{
    // Only the back end of the running platform is probed, so the other platform's create is never
    // called.
    const QString platform = QGuiApplication::platformName();
    std::unique_ptr<TextSender> x11;
    std::unique_ptr<TextSender> wayland;
    if (platform == u"xcb")
        x11 = X11TextSender::create();
    else if (platform == u"wayland")
        wayland = WaylandTextSender::create();
    // Whether creation succeeded is the capability flag; chooseSenderKind still checks the
    // platform name.
    switch (chooseSenderKind(platform, x11 != nullptr, wayland != nullptr)) {
    case SenderKind::X11:
        return x11;
    case SenderKind::Wayland:
        return wayland;
    case SenderKind::Clipboard:
        break;
    }
    // Null here is what TextSendAction takes as "no typing back end" and answers with the
    // clipboard.
    return nullptr;
}

} // namespace pelisato
