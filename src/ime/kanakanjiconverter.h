// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace pelisato {

// One segment of a conversion: the part of the reading it covers and its candidates, best first.
// The reading is in kana even when the text converted held kanji (reconversion): resizing
// counts its characters.
struct ConversionSegment
{
    QString reading;
    QStringList candidates;
};

// A kana-kanji conversion engine. Everything above it is tested with a fake; the real one runs
// Anthy.
class KanaKanjiConverter
{
public:
    virtual ~KanaKanjiConverter() = default;

    // Whether the engine could start; when not, conversion leaves the reading as it is.
    virtual bool isAvailable() const = 0;

    // Splits reading into segments with their candidates; empty when it cannot convert.
    virtual QList<ConversionSegment> convert(const QString &reading) = 0;

    // Moves the end of segment index by delta characters; segments from index on are redone.
    // Returns the whole new segment list, or the old one when the resize is not possible.
    virtual QList<ConversionSegment> resizeSegment(int index, int delta) = 0;

    // Ends the conversion with the candidate chosen for each segment, so the engine can learn.
    virtual void commit(const QList<int> &chosen) = 0;

    // Up to max completions of reading that the engine predicts (words it knows or learnt),
    // best first; none when it cannot predict.
    virtual QStringList predict(const QString & /*reading*/, int /*max*/) { return {}; }

    // The user chose completion index of the last predict(), so the engine can learn.
    virtual void commitPrediction(int /*index*/) {}
};

} // namespace pelisato
