// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace pelisato {

class SettingsFolder;

// "InputMethod.ini" of the settings folder: one "Key=value" line per setting of the input
// method ("Suggestions", "Engine").

// What follows "key=" on key's first line; nothing when the file or the line is missing.
std::optional<QString> inputMethodSetting(const SettingsFolder &settings, QStringView key);

// Sets key's line to value, or adds it; every other line stays as it is. False when the file
// could not be written (the old one is then kept).
bool saveInputMethodSetting(const SettingsFolder &settings, QStringView key, const QString &value);

} // namespace pelisato
