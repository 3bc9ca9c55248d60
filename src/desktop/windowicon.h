// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>

namespace pelisato {

// The program's icon as installed: from the desktop's icon theme, or else from the hicolor
// icons installed beside the program (prefix/share/icons for prefix/bin/pelisato), so a copy
// installed under any prefix shows its own icon.
QIcon windowIcon(const QString &executableFolder);

} // namespace pelisato
