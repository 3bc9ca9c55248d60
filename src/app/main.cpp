// SPDX-License-Identifier: MIT
#include "app/commandline.h"
#include "app/keyboardprogram.h"
#include "app/startupwork.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const pelisato::CommandLine commandLine(pelisato::CommandLine::argumentsOf(argc, argv),
                                            pelisato::CommandLine::processVariable);
    if (!commandLine.opensWindow())
        return commandLine.finish();
    pelisato::StartUpWork work;
    QApplication app(argc, argv);
    work.waitForFonts();
    return pelisato::KeyboardProgram(commandLine).run();
}
