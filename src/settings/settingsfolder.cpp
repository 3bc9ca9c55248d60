// SPDX-License-Identifier: MIT
#include "settings/settingsfolder.h"

#include "text/cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace pelisato {

using namespace Qt::StringLiterals;

SettingsFolder SettingsFolder::forProgram(const QString &programFolder)
{
    const QFileInfo info(programFolder);
    // An installed copy keeps its data in share/pelisato/ beside bin/; the user's settings stay
    // out of a system folder even when the user (root) may write there.
    const bool installed = QFileInfo(programFolder + u"../share/pelisato"_s).isDir();
    const bool portable = info.isDir() && info.isWritable() && !installed;
    return SettingsFolder(portable ? programFolder : userConfigFolder());
}

QString SettingsFolder::userConfigFolder()
{
    // The XDG rules ask to ignore an empty or relative $XDG_CONFIG_HOME.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base =
        QDir::isAbsolutePath(configHome) ? configHome : QDir::homePath() + u"/.config"_s;
    return QDir::cleanPath(base) + u"/pelisato/"_s;
}

std::optional<QString> SettingsFolder::read(const QString &fileName) const
{
    QFile file(pathOf(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeCp932Lossy(file.readAll());
}

bool SettingsFolder::canEdit(const QString &fileName) const
{
    const QFileInfo info(pathOf(fileName));
    if (!info.exists())
        return true;
    QFile file(info.filePath());
    return info.isFile() && info.size() <= maxEditableSize && file.open(QIODevice::ReadOnly);
}

bool SettingsFolder::save(const QString &fileName, const QString &text) const
{
    QDir().mkpath(folder_);
    QSaveFile file(pathOf(fileName));
    // Unbuffered, so a short write (a full disk) shows in write()'s result: the buffered
    // flush inside commit() lets a partial write pass and renames a cut file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = encodeCp932Lossy(text);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace pelisato
