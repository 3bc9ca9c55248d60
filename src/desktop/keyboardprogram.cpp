// SPDX-License-Identifier: MIT
#include "desktop/keyboardprogram.h"

#include "desktop/accessibility.h"
#include "desktop/commandline.h"
#include "desktop/converternotice.h"
#include "desktop/fixedsizeguard.h"
#include "desktop/windowicon.h"
#include "widgets/keyboardapp.h"
#include "widgets/textarea.h"

#include <QApplication>

namespace pelisato {

using namespace Qt::StringLiterals;

KeyboardProgram::KeyboardProgram(const CommandLine &commandLine) : commandLine_(commandLine) {}

int KeyboardProgram::run()
{
    QCoreApplication::setApplicationName(u"pelisato"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(PELISATO_VERSION));
    // Names the desktop entry, which Wayland compositors use to find the window's icon.
    QGuiApplication::setDesktopFileName(u"pelisato"_s);
    installAccessibility();

    KeyboardApp keyboard;
    setUpWindowIcon(keyboard.window(), QCoreApplication::applicationDirPath());
    TextArea *textArea = keyboard.window().textArea();
    new ConverterNotice(textArea);
    new FixedSizeGuard(&keyboard.window());
    announceKeyChanges(keyboard.keyboard().keys(), keyboard.window());
    keyboard.start(QCoreApplication::applicationDirPath());
    const int exitCode = QApplication::exec();

    if (commandLine_.printsText()) {
        // Text still being composed belongs to what the user wrote.
        textArea->commitComposition();
        CommandLine::printText(textArea->toPlainText());
    }
    return exitCode;
}

} // namespace pelisato
