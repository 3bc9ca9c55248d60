// SPDX-License-Identifier: MIT
#include "ime/suggestions.h"

#include "engines/kanakanjiconverter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <utility>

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

Suggestions::Suggestions(ReadingSource reading, QObject *parent)
    : QObject(parent), reading_(std::move(reading))
{
}

void Suggestions::request()
{
    if (index_ != -1) {
        index_ = -1;
        Q_EMIT changed();
    }
    if (!enabled_ || queued_)
        return;
    queued_ = true;
    QCoreApplication::postEvent(this, new QEvent(suggestionRequest), suggestionRequestPriority);
}

bool Suggestions::event(QEvent *event)
{
    if (event->type() != suggestionRequest)
        return QObject::event(event);
    update();
    return true;
}

void Suggestions::update()
{
    queued_ = false;
    const std::optional<QString> current = reading_();
    if (!enabled_ || !current || kanaCount(*current) < 2) {
        clear();
        return;
    }
    const QString reading = *current;
    if (reading == askedFor_)
        return;
    if (!converter_)
        Q_EMIT converterNeeded();
    if (!converter_ || !converter_->isAvailable()) {
        clear();
        return;
    }
    askedFor_ = reading;
    // An engine may answer later; by then the composition or the engine may have changed, or a
    // conversion begun.
    converter_->requestPrediction(
        reading, maxShown,
        [self = QPointer(this), converter = converter_, reading](const QStringList &completions) {
            if (!self || self->converter_ != converter || !self->reading_() ||
                self->askedFor_ != reading)
                return;
            self->items_ = completions;
            self->shownFor_ = reading;
            self->index_ = -1;
            Q_EMIT self->changed();
        });
}

void Suggestions::clear()
{
    askedFor_.clear();
    if (items_.isEmpty() && index_ == -1)
        return;
    items_.clear();
    index_ = -1;
    Q_EMIT changed();
}

void Suggestions::step(bool backwards)
{
    const int count = int(items_.size());
    if (count == 0)
        return;
    index_ = backwards ? (index_ <= 0 ? count - 1 : index_ - 1) : (index_ + 1) % count;
    Q_EMIT changed();
}

bool Suggestions::stepOff()
{
    if (index_ < 0)
        return false;
    index_ = -1;
    Q_EMIT changed();
    return true;
}

std::optional<QString> Suggestions::choose(int index, const QString &reading)
{
    // Suggestions still shown for an earlier composition would drop what was typed since.
    if (index < 0 || index >= items_.size() || shownFor_ != reading)
        return std::nullopt;
    const QString text = items_.at(index);
    if (converter_)
        converter_->commitPrediction(index);
    return text;
}

} // namespace pelisato
