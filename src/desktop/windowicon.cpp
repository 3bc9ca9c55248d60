// SPDX-License-Identifier: MIT
#include "desktop/windowicon.h"

#include <QDir>
#include <QFileInfo>

namespace pelisato {

using namespace Qt::StringLiterals;

QIcon windowIcon(const QString &executableFolder)
{
    const QString name = QStringLiteral(PELISATO_APP_ID);
    QIcon installed;
    const QDir hicolor(executableFolder + u"/../share/icons/hicolor"_s);
    for (const QString &size : {u"16x16"_s, u"32x32"_s, u"48x48"_s}) {
        const QString file = hicolor.filePath(size + u"/apps/"_s + name + u".png"_s);
        if (QFileInfo::exists(file))
            installed.addFile(file);
    }
    return QIcon::fromTheme(name, installed);
}

} // namespace pelisato
