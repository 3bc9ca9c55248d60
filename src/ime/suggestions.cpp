// SPDX-License-Identifier: MIT
// Suggestions: from the second kana of a composition, completions from the converter's
// prediction (words it knows or learnt from the user's commits). The converter is asked after
// the key has been handled and drawn, through an event queued behind the redraw, so a key's
// composition never waits on it; keys queued before that event are all handled first, and only
// the reading they leave is asked for.
// Tab and Shift+Tab step through the suggestions, Enter commits the one stepped to, Escape
// steps off it; a click commits one directly.
#include "ime/inputmethod.h"

#include "ime/kanakanjiconverter.h"
#include "platform/virtualkey.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace pelisato {

namespace {

// The event that asks for suggestions. Qt queues a widget's redraw at Qt::LowEventPriority; this
// one comes after it.
const QEvent::Type suggestionRequest = QEvent::Type(QEvent::registerEventType());
constexpr int suggestionRequestPriority = Qt::LowEventPriority - 1;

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
    QCoreApplication::postEvent(this, new QEvent(suggestionRequest), suggestionRequestPriority);
}

bool InputMethod::event(QEvent *event)
{
    if (event->type() != suggestionRequest)
        return QObject::event(event);
    updateSuggestions();
    return true;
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
    // An engine may answer later; by then the composition or the engine may have changed.
    converter_->requestPrediction(
        reading, maxSuggestions,
        [self = QPointer(this), converter = converter_, reading](const QStringList &completions) {
            if (!self || self->converter_ != converter || self->conversion_ ||
                self->suggestedReading_ != reading)
                return;
            self->suggestions_ = completions;
            self->suggestionsFor_ = reading;
            self->suggestionIndex_ = -1;
            Q_EMIT self->suggestionsChanged();
        });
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
    // Suggestions still shown for an earlier composition would drop what was typed since.
    if (conversion_ || index < 0 || index >= suggestions_.size() ||
        suggestionsFor_ != readingOf(elements_))
        return;
    const QString text = suggestions_.at(index);
    if (converter_)
        converter_->commitPrediction(index);
    clearComposition();
    Q_EMIT committed(text); // before the composition is seen to go, as in commitComposition()
    changed();
}

} // namespace pelisato
