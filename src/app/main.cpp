// SPDX-License-Identifier: MIT
#include "desktop/commandline.h"
#include "desktop/keyboardprogram.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const pelisato::CommandLine commandLine(pelisato::CommandLine::argumentsOf(argc, argv),
                                            QProcessEnvironment::systemEnvironment());
    if (!commandLine.opensWindow())
        return commandLine.finish();
    QApplication app(argc, argv);
    return pelisato::KeyboardProgram(commandLine).run();
}
