// SPDX-License-Identifier: MIT
#include "engines/enginechoice.h"

#include "settings/inputmethodfile.h"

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
    const std::optional<QString> name = inputMethodSetting(settings, u"Engine");
    return name ? engineNamed(*name).value_or(Engine::Auto) : Engine::Auto;
}

} // namespace pelisato
