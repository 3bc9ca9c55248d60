// SPDX-License-Identifier: MIT
#include "ime/enginechoice.h"

#include "settings/settingsfolder.h"

#include <QStringList>

namespace pelisato {

using namespace Qt::StringLiterals;

std::optional<Engine> engineNamed(const QString &name)
{
    const QString lower = name.trimmed().toLower();
    for (const Engine engine : {Engine::Auto, Engine::Mozc, Engine::Anthy}) {
        if (lower == engineName(engine))
            return engine;
    }
    return std::nullopt;
}

QString engineName(Engine engine)
{
    switch (engine) {
    case Engine::Mozc:
        return u"mozc"_s;
    case Engine::Anthy:
        return u"anthy"_s;
    case Engine::Auto:
        break;
    }
    return u"auto"_s;
}

Engine engineSetting(const SettingsFolder &settings)
{
    const std::optional<QString> text = settings.read(u"InputMethod.ini"_s);
    if (!text)
        return Engine::Auto;
    const QString key = u"Engine="_s;
    for (const QString &line : text->split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(key))
            return engineNamed(trimmed.mid(key.size())).value_or(Engine::Auto);
    }
    return Engine::Auto;
}

} // namespace pelisato
