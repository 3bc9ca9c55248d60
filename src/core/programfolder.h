// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace pelisato {

// The folder of the executable with exactly one trailing separator: "/opt/app" gives
// "/opt/app/", the root "/" stays "/". Every other character of the folder is kept as it is
// ("?" is a legal file-name character here).
QString programFolderOf(const QString &folder, QChar separator = u'/');

} // namespace pelisato
