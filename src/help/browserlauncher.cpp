// SPDX-License-Identifier: MIT
#include "help/browserlauncher.h"

#include "settings/browserentry.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace pelisato {

namespace {

// A scheme of two or more letters ("https:", "mailto:"); a single letter would be a drive.
bool hasUrlScheme(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme().size() > 1;
}

} // namespace

BrowserLaunch browserLaunchOf(const QString &joined, const LaunchDesktop &desktop)
{
    QStringList fields = joined.split(GS);
    const QString address = fields.takeFirst().trimmed();
    BrowserLaunch launch;
    if (address.isEmpty())
        return launch;
    if (!hasUrlScheme(address)) {
        const QString program = desktop.findProgram(address);
        if (!program.isEmpty()) {
            launch.action = BrowserLaunch::Action::StartProgram;
            launch.program = program;
            // A parameter box left empty is saved as an empty field: no argument.
            for (const QString &field : std::as_const(fields))
                if (!field.isEmpty())
                    launch.arguments.append(field);
            return launch;
        }
    }
    launch.url = linkUrl(address);
    if (!launch.url.isEmpty())
        launch.action = BrowserLaunch::Action::OpenUrl;
    return launch;
}

bool runBrowserLaunch(const BrowserLaunch &launch, LaunchDesktop &desktop)
{
    switch (launch.action) {
    case BrowserLaunch::Action::OpenUrl:
        return desktop.openUrl(launch.url);
    case BrowserLaunch::Action::StartProgram:
        return desktop.startProgram(launch.program, launch.arguments);
    case BrowserLaunch::Action::Nothing:
        break;
    }
    return false;
}

QString SystemLaunchDesktop::findProgram(const QString &address) const
{
    if (address.contains(u'/')) {
        const QFileInfo file(address);
        return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(address);
}

bool SystemLaunchDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool SystemLaunchDesktop::startProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace pelisato
