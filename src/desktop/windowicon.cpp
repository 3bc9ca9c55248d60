// SPDX-License-Identifier: MIT
#include "desktop/windowicon.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <functional>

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

// Runs a function once, after the watched window's first painting has reached the screen.
class AfterFirstFrame final : public QObject
{
public:
    AfterFirstFrame(QWidget &window, std::function<void()> run)
        : QObject(&window), run_(std::move(run))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the painting is flushed to the screen before this runs.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    run_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> run_;
};

} // namespace

QIcon builtInWindowIcon()
{
    QIcon icon;
    const QDir folder(builtInFolder);
    for (const QString &png : folder.entryList(QDir::Files))
        icon.addFile(folder.filePath(png));
    return icon;
}

void setUpWindowIcon(QWidget &window, const QString &executableFolder)
{
    new AfterFirstFrame(window, [executableFolder] {
        const QIcon builtIn = builtInWindowIcon();
        QGuiApplication::setWindowIcon(
            isInstalled(executableFolder) ? QIcon::fromTheme(iconName, builtIn) : builtIn);
    });
}

} // namespace pelisato
