#include "ime/suggestionsetting.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace pelisato {

namespace {

const char suggestionsKey[] = "Suggestions=";

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pelisato/InputMethod.ini");
}

} // namespace

bool suggestionsSetting()
{
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // A small file of its own; an unreadable or unknown line leaves suggestions on.
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(256).trimmed();
        if (line.startsWith(suggestionsKey))
            return line.mid(int(sizeof suggestionsKey) - 1) != "0";
    }
    return true;
}

bool saveSuggestionsSetting(bool on)
{
    const QString path = settingsFile();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    // Written beside the old file and renamed over it, so a failed write loses nothing.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray(suggestionsKey) + (on ? "1" : "0") + "\r\n");
    return file.commit();
}

} // namespace pelisato
