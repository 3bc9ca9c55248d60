// SPDX-License-Identifier: MIT
#include "widgets/desktophelpopener.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace pelisato {

bool DesktopHelpOpener::startProgram(const QString &path)
{
    return QProcess::startDetached(path, {});
}

bool DesktopHelpOpener::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopHelpOpener::showHelpMissing()
{
    QMessageBox::critical(window_, QStringLiteral("Pelisato"),
                          QStringLiteral("ヘルプファイルが見つかりません"));
}

} // namespace pelisato
