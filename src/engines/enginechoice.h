// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace pelisato {

class SettingsFolder;

// Which kana-kanji engine converts: Mozc where its helper starts and answers, else Anthy
// (auto); or one of them by name. A Mozc that cannot start or stops for good is replaced by
// Anthy either way.
enum class Engine { Auto, Mozc, Anthy };

// Whether Mozc converts where it can for engine: unless Anthy was chosen. Anthy is the
// fall-back.
inline bool triesMozc(Engine engine)
{
    return engine != Engine::Anthy;
}

// The engine of a name as the user writes it ("auto", "mozc", "anthy", any case); nothing for
// another name.
std::optional<Engine> engineNamed(const QString &name);

// The name of engine as the user writes it.
QString engineName(Engine engine);

// The user's choice, kept as "Engine=auto|mozc|anthy" in "InputMethod.ini" of the settings
// folder; auto while none is kept or the value is none of them.
Engine engineSetting(const SettingsFolder &settings);

} // namespace pelisato
