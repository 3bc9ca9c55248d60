// SPDX-License-Identifier: MIT
#include "help/browserlauncher.h"
#include "help/helpwindow.h"

#include <QApplication>

// Without arguments: the help window. With one argument: the browser launcher of a browser
// entry (address and parameters joined by GS); the exit code says whether it launched.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        pelisato::SystemLaunchDesktop desktop;
        const auto launch = pelisato::browserLaunchOf(arguments.at(1), desktop);
        return pelisato::runBrowserLaunch(launch, desktop) ? 0 : 1;
    }
    pelisato::HelpWindow window;
    window.show();
    return app.exec();
}
