// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace pelisato {

// What the companion program does with the one argument of a browser entry: the address and
// its parameters joined by GS (0x1D), the text already filled in.
struct BrowserLaunch
{
    enum class Action { Nothing, OpenUrl, StartProgram };

    Action action = Action::Nothing;
    QUrl url;              // OpenUrl: the address
    QString program;       // StartProgram: the program found for the address
    QStringList arguments; // StartProgram: the non-empty parameters, one argument each
};

// The desktop operations the launcher needs; tests record them instead.
class LaunchDesktop
{
public:
    virtual ~LaunchDesktop() = default;

    // The executable that a program address names (an absolute path, or a name looked up on
    // PATH), or an empty text when it names none.
    virtual QString findProgram(const QString &address) const = 0;

    // Opens url with the desktop's default handler; whether that succeeded.
    virtual bool openUrl(const QUrl &url) = 0;

    // Starts program with arguments, without a shell; whether it started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
};

// Decides what a GS-joined browser entry asks for: an address that names a program starts it
// with the parameters, each one argument; any other address opens in the default handler (a
// file path as a local file, anything else as a web address; linkUrl), the parameters
// ignored. An empty address, or one of another scheme, does nothing.
BrowserLaunch browserLaunchOf(const QString &joined, const LaunchDesktop &desktop);

// Carries out the launch; whether it succeeded (Nothing never does).
bool runBrowserLaunch(const BrowserLaunch &launch, LaunchDesktop &desktop);

// The real desktop: QStandardPaths, QDesktopServices, QProcess::startDetached.
class SystemLaunchDesktop final : public LaunchDesktop
{
public:
    QString findProgram(const QString &address) const override;
    bool openUrl(const QUrl &url) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
};

} // namespace pelisato
