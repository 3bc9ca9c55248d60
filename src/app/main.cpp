// SPDX-License-Identifier: MIT
#include "desktop/commandline.h"
#include "desktop/fontwarmup.h"
#include "desktop/keyboardprogram.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const pelisato::CommandLine commandLine(pelisato::CommandLine::argumentsOf(argc, argv),
                                            QProcessEnvironment::systemEnvironment());
    if (!commandLine.opensWindow())
        return commandLine.finish();
    pelisato::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.wait();
    return pelisato::KeyboardProgram(commandLine).run();
}
