// SPDX-License-Identifier: MIT
#include "settings/suggestionsetting.h"

#include "settings/inputmethodfile.h"

namespace pelisato {

namespace {

const QString key = QStringLiteral("Suggestions");

} // namespace

bool suggestionsSetting(const SettingsFolder &settings)
{
    // A value other than 0 leaves suggestions on.
    return inputMethodSetting(settings, key) != u"0";
}

bool saveSuggestionsSetting(const SettingsFolder &settings, bool on)
{
    return saveInputMethodSetting(settings, key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace pelisato
