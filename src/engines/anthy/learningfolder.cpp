// SPDX-License-Identifier: MIT
#include "engines/anthy/learningfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include <pwd.h>
#include <unistd.h>

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

bool isWritableFolder(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isAbsolute() && info.isDir() && info.isWritable();
}

} // namespace

LearningFolderPlaces currentLearningFolderPlaces()
{
    LearningFolderPlaces places;
    places.home = qEnvironmentVariable("HOME");
    places.xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (const passwd *account = getpwuid(getuid()); account && account->pw_dir)
        places.accountHome = QFile::decodeName(account->pw_dir);
    return places;
}

QString anthyLearningFolder(const LearningFolderPlaces &places)
{
    if (isWritableFolder(places.home))
        return QDir::cleanPath(places.home);

    // The XDG base directory rules: a relative XDG_DATA_HOME is ignored, and the default lies
    // in the home folder, here the account's since HOME is of no use.
    QString dataHome;
    if (QDir::isAbsolutePath(places.xdgDataHome))
        dataHome = places.xdgDataHome;
    else if (isWritableFolder(places.accountHome))
        dataHome = places.accountHome + u"/.local/share"_s;
    if (dataHome.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(dataHome + u"/pelisato"_s);
    if (!QDir().mkpath(folder) || !isWritableFolder(folder))
        return QString();
    return folder;
}

} // namespace pelisato
