// SPDX-License-Identifier: MIT
#include "desktop/windowicon.h"

#include "desktop/afterfirstframe.h"
#include "desktop/windowiconpixels.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

const QString iconName = QStringLiteral(PELISATO_ICON_NAME);

bool isInstalled(const QString &executableFolder)
{
    const QDir hicolor(executableFolder + u"/../share/icons/hicolor"_s);
    return std::ranges::any_of(windowIconPixels(), [&](const WindowIconPixels &pixels) {
        return QFileInfo::exists(
            hicolor.filePath(u"%1x%1/apps/"_s.arg(pixels.size) + iconName + u".png"_s));
    });
}

} // namespace

QIcon builtInWindowIcon()
{
    QIcon icon;
    for (const WindowIconPixels &pixels : windowIconPixels()) {
        const QImage image(reinterpret_cast<const uchar *>(pixels.argb), pixels.size, pixels.size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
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
