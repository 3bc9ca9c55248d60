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

#include <cstdio>

namespace pelisato {

using namespace Qt::StringLiterals;

KeyboardProgram::KeyboardProgram(const CommandLine &commandLine) : commandLine_(commandLine) {}

int KeyboardProgram::run()
{
    QCoreApplication::setApplicationName(u"pelisato"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(PELISATO_VERSION));
    // Names the desktop entry, which Wayland compositors use to find the window's icon.
    QGuiApplication::setDesktopFileName(u"pelisato"_s);
    QGuiApplication::setWindowIcon(windowIcon(QCoreApplication::applicationDirPath()));
    installAccessibility();

    KeyboardApp keyboard;
    TextArea *textArea = keyboard.window().textArea();
    new ConverterNotice(textArea);
    new FixedSizeGuard(&keyboard.window());
    keyboard.start(QCoreApplication::applicationDirPath());
    const int exitCode = QApplication::exec();

    if (commandLine_.printsText()) {
        // Text still being composed belongs to what the user wrote.
        textArea->commitComposition();
        const QString text = textArea->toPlainText();
        if (!text.isEmpty()) {
            const QByteArray bytes = (text + u'\n').toUtf8();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            std::fflush(stdout);
        }
    }
    return exitCode;
}

} // namespace pelisato
