// SPDX-License-Identifier: MIT
#pragma once

#include <QFunctionPointer>
#include <QString>

namespace pelisato {

// The function entry exported by the program's module name (say "pelisato-typing"), looked
// for beside the program (the build tree) and in the program's library folder (installed).
// Null when neither holds a module that loads and exports it. The module stays loaded.
QFunctionPointer programModuleEntry(const QString &name, const char *entry);

} // namespace pelisato
