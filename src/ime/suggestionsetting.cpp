#include "ime/suggestionsetting.h"

#include "settings/settingsfolder.h"

#include <QStringList>

namespace pelisato {

namespace {

QString fileName()
{
    return QStringLiteral("InputMethod.ini");
}

QString key()
{
    return QStringLiteral("Suggestions=");
}

} // namespace

bool suggestionsSetting(const SettingsFolder &settings)
{
    const std::optional<QString> text = settings.read(fileName());
    if (!text)
        return true;
    // Any other line, or a value other than 0, leaves suggestions on.
    for (const QString &line : text->split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(key()))
            return trimmed.mid(key().size()) != u"0";
    }
    return true;
}

bool saveSuggestionsSetting(const SettingsFolder &settings, bool on)
{
    return settings.save(fileName(), key() + QChar(on ? u'1' : u'0') + QStringLiteral("\r\n"));
}

} // namespace pelisato
