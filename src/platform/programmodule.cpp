// SPDX-License-Identifier: MIT
#include "platform/programmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace pelisato {

QFunctionPointer programModuleEntry(const QString &name, const char *entry)
{
    const QString folder = QCoreApplication::applicationDirPath();
    // The program's folder is tried before the library folder named by
    // PELISATO_MODULE_DIR_FROM_BIN; cleanPath folds any "." or ".." segments the joined path
    // contains.
    for (const QString &path :
         {folder + u'/' + name, folder + QStringLiteral(PELISATO_MODULE_DIR_FROM_BIN "/") + name}) {
        QLibrary library(QDir::cleanPath(path));
        // A QLibrary going out of scope does not unload its module, so the returned pointer
        // outlives library.
        if (const QFunctionPointer found = library.resolve(entry))
            return found;
    }
    return nullptr;
}

} // namespace pelisato
