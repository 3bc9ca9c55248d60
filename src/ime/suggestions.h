// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pelisato {

class KanaKanjiConverter;

// Suggestions: from the second kana of a composition, completions from the converter's
// prediction (words it knows or learnt from the user's commits), the one stepped to with Tab,
// and the choice of one. The converter is asked through an event queued behind the redraw, so a
// key's composition never waits on it; keys queued before that event are all handled first, and
// only the reading they leave is asked for.
class Suggestions final : public QObject
{
    Q_OBJECT
public:
    // Suggestions shown at most.
    static constexpr int maxShown = 9;

    // The reading of the composition as it stands, none while it is being converted.
    using ReadingSource = std::function<std::optional<QString>()>;

    // Suggestions completing what reading gives when asked.
    explicit Suggestions(ReadingSource reading, QObject *parent = nullptr);

    // The converter asked (not owned; may be null).
    void setConverter(KanaKanjiConverter *converter) { converter_ = converter; }

    // Whether suggestions are wanted at all; turning them off does not clear the ones shown.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // The suggestions shown and the one stepped to (-1: none).
    QStringList items() const { return items_; }
    int currentIndex() const { return index_; }

    // Steps off the current one and queues asking the converter, once for however many calls
    // come before the queued event.
    void request();

    // Asks the converter now for the reading the source gives, unless it was asked for already.
    void update();

    // Drops the suggestions shown and forgets what was asked.
    void clear();

    // Steps to the next suggestion, or with backwards to the previous one, wrapping around.
    void step(bool backwards);

    // Steps off the current suggestion; false when none was current.
    bool stepOff();

    // The text of suggestion index if the suggestions complete reading, the converter told it
    // was chosen; nothing (and nothing told) otherwise.
    std::optional<QString> choose(int index, const QString &reading);

Q_SIGNALS:
    // The suggestions or the one stepped to changed.
    void changed();

    // Suggestions are wanted and there is no converter yet: a receiver may set one now.
    void converterNeeded();

protected:
    bool event(QEvent *event) override;

private:
    ReadingSource reading_;
    KanaKanjiConverter *converter_ = nullptr;
    bool enabled_ = true;
    bool queued_ = false;
    QString askedFor_; // the reading the converter was asked to complete
    QString shownFor_; // the reading the suggestions shown complete
    QStringList items_;
    int index_ = -1;
};

} // namespace pelisato
