// SPDX-License-Identifier: MIT
#include "settings/inputmethodfile.h"

#include "settings/settingsfolder.h"

#include <QStringList>

#include <algorithm>

namespace pelisato {

namespace {

const QString fileName = QStringLiteral("InputMethod.ini");

bool isLineOf(const QString &line, QStringView key)
{
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(key) && trimmed.mid(key.size()).startsWith(u'=');
}

} // namespace

std::optional<QString> inputMethodSetting(const SettingsFolder &settings, QStringView key)
{
    const std::optional<QString> text = settings.read(fileName);
    if (!text)
        return std::nullopt;
    for (const QString &line : text->split(u'\n')) {
        if (isLineOf(line, key))
            return line.trimmed().mid(key.size() + 1);
    }
    return std::nullopt;
}

bool saveInputMethodSetting(const SettingsFolder &settings, QStringView key, const QString &value)
{
    // Lines keep their own ends; the file's are CR LF.
    QStringList lines = settings.read(fileName).value_or(QString()).split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    const QString line = key.toString() + u'=' + value + u'\r';
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [key](const QString &old) { return isLineOf(old, key); });
    if (found == lines.end())
        lines.append(line);
    else
        *found = line;
    return settings.save(fileName, lines.join(u'\n') + u'\n');
}

} // namespace pelisato
