// SPDX-License-Identifier: MIT
// Suggestions: from the second kana of a composition, completions from the converter's
// prediction (words it knows or learnt from the user's commits). The converter is asked after
// the key has been handled and drawn, through a queued call, so typing never waits on it.
// Tab and Shift+Tab step through the suggestions, Enter commits the one stepped to, Escape
// steps off it; a click commits one directly.
#include "ime/inputmethod.h"

#include "ime/kanakanjiconverter.h"
#include "platform/virtualkey.h"

namespace pelisato {

namespace {

int kanaCount(const QString &reading)
{
    int count = 0;
    for (const QChar c : reading) {
        if (c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana)
            ++count;
    }
    return count;
}

} // namespace

void InputMethod::setSuggestionsEnabled(bool enabled)
{
    if (suggestionsEnabled_ == enabled)
        return;
    suggestionsEnabled_ = enabled;
    if (enabled && !conversion_ && !elements_.isEmpty())
        requestSuggestions();
    else
        clearSuggestions();
}

void InputMethod::requestSuggestions()
{
    if (suggestionIndex_ != -1) {
        suggestionIndex_ = -1;
        Q_EMIT suggestionsChanged();
    }
    if (!suggestionsEnabled_ || suggestionsQueued_)
        return;
    suggestionsQueued_ = true;
    QMetaObject::invokeMethod(this, &InputMethod::updateSuggestions, Qt::QueuedConnection);
}

void InputMethod::updateSuggestions()
{
    suggestionsQueued_ = false;
    const QString reading = readingOf(elements_);
    if (!suggestionsEnabled_ || conversion_ || kanaCount(reading) < 2) {
        clearSuggestions();
        return;
    }
    if (reading == suggestedReading_)
        return;
    if (!converter_)
        Q_EMIT converterNeeded();
    if (!converter_ || !converter_->isAvailable()) {
        clearSuggestions();
        return;
    }
    suggestedReading_ = reading;
    suggestions_ = converter_->predict(reading, maxSuggestions);
    suggestionIndex_ = -1;
    Q_EMIT suggestionsChanged();
}

void InputMethod::clearSuggestions()
{
    suggestedReading_.clear();
    if (suggestions_.isEmpty() && suggestionIndex_ == -1)
        return;
    suggestions_.clear();
    suggestionIndex_ = -1;
    Q_EMIT suggestionsChanged();
}

bool InputMethod::processSuggestionKey(int virtualKey, KeyModifiers modifiers)
{
    if (suggestions_.isEmpty() || modifiers.ctrl || modifiers.alt)
        return false;
    const int count = int(suggestions_.size());
    switch (virtualKey) {
    case vk::Tab:
        suggestionIndex_ = modifiers.shift
                               ? (suggestionIndex_ <= 0 ? count - 1 : suggestionIndex_ - 1)
                               : (suggestionIndex_ + 1) % count;
        Q_EMIT suggestionsChanged();
        return true;
    case vk::Return:
        if (suggestionIndex_ < 0)
            return false;
        chooseSuggestion(suggestionIndex_);
        return true;
    case vk::Escape:
        if (suggestionIndex_ < 0)
            return false;
        suggestionIndex_ = -1;
        Q_EMIT suggestionsChanged();
        return true;
    default:
        return false;
    }
}

void InputMethod::chooseSuggestion(int index)
{
    if (conversion_ || index < 0 || index >= suggestions_.size())
        return;
    const QString text = suggestions_.at(index);
    if (converter_)
        converter_->commitPrediction(index);
    clearComposition();
    Q_EMIT committed(text); // before the composition is seen to go, as in commitComposition()
    changed();
}

} // namespace pelisato
