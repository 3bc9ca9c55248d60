// SPDX-License-Identifier: MIT
#include "core/programfolder.h"

namespace pelisato {

QString programFolderOf(const QString &folder, QChar separator)
{
    return folder.endsWith(separator) ? folder : folder + separator;
}

} // namespace pelisato
