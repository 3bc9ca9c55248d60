// SPDX-License-Identifier: MIT
#include "help/browserlauncher.h"
#include "help/helpwindow.h"

#include <QApplication>

// Without arguments: the help window. With an argument: the browser launcher of a browser
// entry (address and parameters joined by GS); the exit code says whether it launched.
int main(int argc, char *argv[])
{
    if (argc > 1) {
        // The entry is read before Qt sees the command line, and Qt is shown none of it: an
        // address such as "-platformpluginpath /tmp" stays an address, never Qt's option.
        const QString joined = QString::fromLocal8Bit(argv[1]);
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        pelisato::SystemLaunchDesktop desktop;
        const auto launch = pelisato::browserLaunchOf(joined, desktop);
        return pelisato::runBrowserLaunch(launch, desktop) ? 0 : 1;
    }
    QApplication app(argc, argv);
    pelisato::HelpWindow window;
    window.show();
    return app.exec();
}
