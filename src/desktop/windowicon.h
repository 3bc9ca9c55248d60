// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace pelisato {

// The program's icon as built into it: its PNGs' pixels, decoded when the program was built.
QIcon builtInWindowIcon();

// Gives the program its icon once window has drawn its first frame, since reading the desktop
// theme's index takes milliseconds:
// the built-in icon, or for a program installed with its icon (prefix/share/icons/hicolor for
// prefix/bin/pelisato) the desktop theme's icon of that name. A program that is not installed
// never reads the theme.
void setUpWindowIcon(QWidget &window, const QString &executableFolder);

} // namespace pelisato
