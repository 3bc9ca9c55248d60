// SPDX-License-Identifier: MIT
#include "engines/mozc/mozcconverter.h"

#include "text/kanaconvert.h"

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

// Keys that leave any state (conversion, candidate list, composition) for an empty one; an
// Escape too many is a key Mozc does not consume.
const QList<QByteArray> clearKeys = {"escape", "escape", "escape"};

QList<QByteArray> repeated(const QByteArray &key, int times)
{
    return QList<QByteArray>(qMax(0, times), key);
}

QList<SExpression> listAt(const SExpression &output, std::initializer_list<QStringView> path)
{
    const std::optional<SExpression> list = output.path(path);
    return list && list->isList() ? list->items() : QList<SExpression>();
}

QString textAt(const SExpression &item, QStringView key)
{
    const std::optional<SExpression> value = item.value(key);
    return value ? value->text() : QString();
}

// The preedit's segments: what each reads and shows.
QList<SExpression> segmentsOf(const SExpression &output)
{
    return listAt(output, {u"preedit", u"segment"});
}

QStringList candidateWords(const SExpression &output)
{
    QStringList words;
    for (const SExpression &candidate : listAt(output, {u"all-candidate-words", u"candidates"}))
        words.append(textAt(candidate, u"value"));
    return words;
}

} // namespace

MozcConverter::MozcConverter(MozcProgram program) : helper_(std::move(program)) {}

void MozcConverter::setHelperEvents(std::function<void()> ready,
                                    std::function<void(const QString &)> failed)
{
    QObject::connect(&helper_, &MozcHelper::ready, &helper_, std::move(ready));
    QObject::connect(&helper_, &MozcHelper::failed, &helper_, std::move(failed));
}

bool MozcConverter::isAvailable() const
{
    return helper_.state() == MozcHelper::State::Ready;
}

QList<ConversionSegment> MozcConverter::convert(const QString &reading)
{
    ++keysSent_;
    converting_ = false;
    predicted_.clear();
    mozcIndices_.clear();
    if (reading.isEmpty())
        return {};
    const std::optional<QList<SExpression>> outputs = helper_.sendKeys(
        clearKeys + QList<QByteArray>{SExpression::quote(ToHiragana(reading)), "space"});
    if (!outputs)
        return {};
    QList<ConversionSegment> segments = readSegments(int(segmentsOf(outputs->last()).size()));
    converting_ = !segments.isEmpty();
    return segments;
}

QList<ConversionSegment> MozcConverter::resizeSegment(int index, int delta)
{
    ++keysSent_;
    if (!converting_ || index < 0 || index >= mozcIndices_.size())
        return {};
    const std::optional<QList<SExpression>> outputs =
        helper_.sendKeys(QList<QByteArray>{"home"} + repeated("right", index) +
                         repeated(delta > 0 ? "shift right" : "shift left", qAbs(delta)));
    if (!outputs)
        return {};
    return readSegments(int(segmentsOf(outputs->last()).size()));
}

void MozcConverter::commit(const QList<int> &chosen)
{
    if (!converting_)
        return;
    converting_ = false;
    ++keysSent_;
    // Down steps through the focused segment's candidates in Mozc's order.
    QList<QByteArray> keys{"home"};
    for (int segment = 0; segment < mozcIndices_.size(); ++segment) {
        const QList<int> &indices = mozcIndices_[segment];
        const int choice = segment < chosen.size() ? chosen[segment] : 0;
        keys += repeated("down", choice >= 0 && choice < indices.size() ? indices[choice] : 0);
        if (segment + 1 < mozcIndices_.size())
            keys += "right";
    }
    keys += "enter";
    mozcIndices_.clear();
    helper_.sendKeys(keys);
}

QList<ConversionSegment> MozcConverter::readSegments(int count)
{
    mozcIndices_.clear();
    if (count <= 0)
        return {};
    // Home focuses the first segment, each Right the next: one answer per segment, each with
    // that segment's candidates.
    const std::optional<QList<SExpression>> outputs =
        helper_.sendKeys(QList<QByteArray>{"home"} + repeated("right", count - 1));
    if (!outputs)
        return {};
    const QList<SExpression> preedit = segmentsOf(outputs->last());
    if (preedit.size() != count)
        return {};
    QList<ConversionSegment> segments;
    for (int i = 0; i < count; ++i) {
        ConversionSegment segment;
        segment.reading = textAt(preedit[i], u"key");
        QList<int> indices;
        const QStringList words = candidateWords(outputs->at(i));
        for (int index = 0; index < words.size(); ++index) {
            if (words[index].isEmpty() || segment.candidates.contains(words[index]))
                continue;
            segment.candidates.append(words[index]);
            indices.append(index);
        }
        if (segment.candidates.isEmpty()) {
            segment.candidates.append(textAt(preedit[i], u"value"));
            indices.append(0);
        }
        segments.append(segment);
        mozcIndices_.append(indices);
    }
    return segments;
}

QStringList MozcConverter::completionsOf(const SExpression &output, int max)
{
    QStringList completions;
    const std::optional<SExpression> category = output.path({u"all-candidate-words", u"category"});
    if (!category || category->text() != u"suggestion")
        return completions;
    for (const QString &word : candidateWords(output)) {
        if (completions.size() >= max)
            break;
        if (!word.isEmpty() && !completions.contains(word))
            completions.append(word);
    }
    return completions;
}

QStringList MozcConverter::predict(const QString &reading, int max)
{
    ++keysSent_;
    converting_ = false;
    predicted_.clear();
    completions_.clear();
    if (reading.isEmpty())
        return {};
    const std::optional<QList<SExpression>> outputs =
        helper_.sendKeys(clearKeys + QList<QByteArray>{SExpression::quote(ToHiragana(reading))});
    if (!outputs)
        return {};
    predicted_ = reading;
    completions_ = completionsOf(outputs->last(), max);
    return completions_;
}

void MozcConverter::requestPrediction(const QString &reading, int max, PredictionDone done)
{
    if (predicting_) {
        // Only the newest request is sent once Mozc answers the one it is working on.
        queued_ = Request{reading, max, std::move(done)};
        return;
    }
    sendPrediction({reading, max, std::move(done)});
}

void MozcConverter::sendPrediction(Request request)
{
    converting_ = false;
    predicted_.clear();
    completions_.clear();
    if (request.reading.isEmpty()) {
        request.done({});
        return;
    }
    predicting_ = true;
    const QString reading = request.reading;
    const int sent = ++keysSent_;
    helper_.sendKeysLater(
        clearKeys + QList<QByteArray>{SExpression::quote(ToHiragana(reading))},
        [this, sent, request = std::move(request)](std::optional<SExpression> output) {
            predicting_ = false;
            if (queued_) {
                Request next = std::move(*queued_);
                queued_.reset();
                sendPrediction(std::move(next));
                return;
            }
            if (!output) {
                request.done({});
                return;
            }
            const QStringList completions = completionsOf(*output, request.max);
            // Keys sent since (a conversion) left Mozc's composition elsewhere: the
            // completions stand, but none of them can be chosen in Mozc.
            if (sent == keysSent_) {
                predicted_ = request.reading;
                completions_ = completions;
            }
            request.done(completions);
        });
}

void MozcConverter::commitPrediction(int index)
{
    const QString reading = predicted_;
    predicted_.clear();
    if (reading.isEmpty() || predicting_ || index < 0 || index >= completions_.size())
        return;
    const QString chosen = completions_.at(index);
    // Tab opens Mozc's prediction list, which may order its words otherwise than the
    // suggestions; Down steps to the chosen word and Enter commits it.
    const std::optional<QList<SExpression>> opened = helper_.sendKeys({"tab"});
    if (!opened)
        return;
    const int position = int(candidateWords(opened->last()).indexOf(chosen));
    if (position < 0) {
        helper_.sendKeys(clearKeys);
        return;
    }
    helper_.sendKeys(repeated("down", position) + QList<QByteArray>{"enter"});
}

} // namespace pelisato
