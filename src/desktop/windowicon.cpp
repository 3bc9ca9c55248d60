// SPDX-License-Identifier: MIT
#include "desktop/windowicon.h"

#include "desktop/afterfirstframe.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

const QString iconName = QStringLiteral(PELISATO_ICON_NAME);
const QString builtInFolder = u":/icon"_s; // SIZExSIZE.png, one file per size

bool isInstalled(const QString &executableFolder)
{
    const QDir hicolor(executableFolder + u"/../share/icons/hicolor"_s);
    const QStringList sizes = QDir(builtInFolder).entryList(QDir::Files);
    return std::any_of(sizes.begin(), sizes.end(), [&](const QString &png) {
        return QFileInfo::exists(hicolor.filePath(QFileInfo(png).completeBaseName() + u"/apps/"_s +
                                                  iconName + u".png"_s));
    });
}

} // namespace

QIcon builtInWindowIcon()
{
    QIcon icon;
    const QDir folder(builtInFolder);
    for (const QString &png : folder.entryList(QDir::Files)) {
        // Read as PNG by name: a reader left to guess loads every image format plugin to ask it.
        QImageReader reader(folder.filePath(png), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void setUpWindowIcon(QWidget &window, const QString &executableFolder)
{
    runAfterFirstFrame(window, [executableFolder] {
        const QIcon builtIn = builtInWindowIcon();
        QGuiApplication::setWindowIcon(
            isInstalled(executableFolder) ? QIcon::fromTheme(iconName, builtIn) : builtIn);
    });
}

} // namespace pelisato
