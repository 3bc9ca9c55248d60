// SPDX-License-Identifier: MIT
#include "edit/desktoplinks.h"

#include <QDesktopServices>
#include <QProcess>

namespace pelisato {

bool DesktopLinks::startProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool DesktopLinks::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace pelisato
