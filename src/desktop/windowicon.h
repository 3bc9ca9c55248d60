// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace pelisato {

// The program's icon as built into it, one PNG per size: cheap to make, so it is there from the
// first frame.
QIcon builtInWindowIcon();

// Gives the program its icon without slowing its start: the built-in icon at once and, when the
// icon is installed beside the program (prefix/share/icons/hicolor for prefix/bin/pelisato), the
// desktop theme's icon of that name once window has drawn its first frame, since reading the
// theme's index takes several milliseconds. A program that is not installed never reads it.
void setUpWindowIcon(QWidget &window, const QString &executableFolder);

} // namespace pelisato
