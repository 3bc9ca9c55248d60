// SPDX-License-Identifier: MIT
#include "engines/punctuationguard.h"

namespace pelisato {

namespace {

// One row per character; full-width, half-width and ASCII forms alike.
constexpr char16_t punctuationMarks[] =
    u"、。，．・：；？！「」『』（）［］｛｝〔〕【】〈〉《》〝〟‘’“”…‥"
    u"｢｣､｡･"
    u",.:;?!()[]{}\"'"
    u"　 ";

} // namespace

PunctuationGuard::PunctuationGuard(std::unique_ptr<KanaKanjiConverter> engine)
    : engine_(std::move(engine))
{
}

bool PunctuationGuard::isPunctuation(QChar character)
{
    for (const char16_t mark : punctuationMarks) {
        if (mark != 0 && character.unicode() == mark)
            return true;
    }
    return false;
}

bool PunctuationGuard::isAvailable() const
{
    return engine_->isAvailable();
}

QList<ConversionSegment> PunctuationGuard::convert(const QString &reading)
{
    parts_.clear();
    held_ = -1;
    for (const QChar c : reading) {
        const bool punctuation = isPunctuation(c);
        if (parts_.isEmpty() || parts_.last().punctuation != punctuation)
            parts_.append(Part{{}, punctuation, {}, {}});
        parts_.last().text += c;
    }
    for (int i = 0; i < parts_.size(); ++i) {
        Part &part = parts_[i];
        if (part.punctuation) {
            part.segments = {ConversionSegment{part.text, {part.text}}};
            continue;
        }
        part.segments = engine_->convert(part.text);
        if (part.segments.isEmpty()) {
            parts_.clear();
            return {};
        }
        held_ = i;
    }
    return allSegments();
}

QList<ConversionSegment> PunctuationGuard::resizeSegment(int index, int delta)
{
    int part = 0;
    while (part < parts_.size() && index >= parts_[part].segments.size())
        index -= int(parts_[part++].segments.size());
    if (part >= parts_.size() || index < 0)
        return {};
    Part &at = parts_[part];
    const bool acrossPunctuation = delta > 0 && index + 1 >= at.segments.size();
    if (at.punctuation || acrossPunctuation || !hold(part))
        return allSegments();
    const QList<ConversionSegment> resized = engine_->resizeSegment(index, delta);
    if (resized.isEmpty())
        return allSegments();
    at.segments = resized;
    at.resizes.append({index, delta});
    return allSegments();
}

void PunctuationGuard::commit(const QList<int> &chosen)
{
    int first = 0;
    for (int i = 0; i < parts_.size(); ++i) {
        const int count = int(parts_[i].segments.size());
        if (!parts_[i].punctuation && hold(i))
            engine_->commit(chosen.mid(first, count));
        first += count;
    }
    parts_.clear();
    held_ = -1;
}

QStringList PunctuationGuard::predict(const QString &reading, int max)
{
    held_ = -1;
    return engine_->predict(reading, max);
}

void PunctuationGuard::requestPrediction(const QString &reading, int max, PredictionDone done)
{
    held_ = -1;
    engine_->requestPrediction(reading, max, std::move(done));
}

void PunctuationGuard::commitPrediction(int index)
{
    engine_->commitPrediction(index);
}

QList<ConversionSegment> PunctuationGuard::allSegments() const
{
    QList<ConversionSegment> segments;
    for (const Part &part : parts_)
        segments += part.segments;
    return segments;
}

bool PunctuationGuard::hold(int part)
{
    if (held_ == part)
        return true;
    // The engine converts the part again and is walked through the same resizes.
    held_ = -1;
    if (engine_->convert(parts_[part].text).isEmpty())
        return false;
    for (const auto &[segment, delta] : std::as_const(parts_[part].resizes))
        engine_->resizeSegment(segment, delta);
    held_ = part;
    return true;
}

} // namespace pelisato
