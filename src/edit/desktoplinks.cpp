#include "edit/desktoplinks.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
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

void DesktopLinks::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace pelisato
