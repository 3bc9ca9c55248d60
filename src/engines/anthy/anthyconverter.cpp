// SPDX-License-Identifier: MIT
#include "engines/anthy/anthyconverter.h"

#include "engines/anthy/learningfolder.h"

#include <anthy/anthy.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtGlobal>

#include <vector>

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

// Anthy is one library-wide state: it is started once for the process and never stopped,
// since contexts of other converters may still be open.
enum class StartState { NotTried, Started, Failed };

StartState startState = StartState::NotTried;

// Anthy's work on a run of digits grows exponentially with its length: ten digits take seconds,
// a dozen minutes, and the window would freeze meanwhile. A reading with a longer run is not
// handed to it; it stays as typed, as when nothing converts.
constexpr int longestDigitRun = 8;

bool holdsLongDigitRun(const QString &reading)
{
    int run = 0;
    for (const QChar c : reading) {
        run = c.isDigit() ? run + 1 : 0;
        if (run > longestDigitRun)
            return true;
    }
    return false;
}
bool contextFailureReported = false;

// Anthy's journal: the file it appends what it learns to, beside the record it folds the
// journal into now and then (and then deletes the journal). Before every conversion and
// prediction Anthy reloads its learning unless the journal is there with the time stamp it saw
// last, and that reload takes its lock and reads the whole record again: on every key, while
// there is no journal (before it first learns, and after each folding). An empty journal, which
// Anthy appends to as to its own, lets it keep what it has read. Empty when the learning folder
// is Anthy's own choice.
QString journalFile;

// The journal's name as Anthy picks it for the default personality: in EUC-JP, without a
// suffix, while a record or journal of that encoding is there, else in UTF-8.
QString journalIn(const QString &learningFolder)
{
    const QDir anthy(learningFolder + u"/.anthy"_s);
    const QString journal = anthy.filePath(u"last-record2_default"_s);
    if (QFileInfo::exists(anthy.filePath(u"last-record1_default"_s)) || QFileInfo::exists(journal))
        return journal;
    return journal + u".utf8"_s;
}

void keepJournal()
{
    if (journalFile.isEmpty() || QFileInfo::exists(journalFile))
        return;
    QFile journal(journalFile);
    journal.open(QIODevice::Append); // creates it empty; a failure leaves Anthy as it was
}

bool startAnthy(const QByteArray &dictionaryFile)
{
    if (startState == StartState::NotTried) {
        // Anthy finds the home folder through the password database, not $HOME, so its
        // learning would land in the account's home even when HOME names another one (as it
        // does under the tests). Kept alive for the process in case Anthy keeps the pointers.
        const QString learningFolder = anthyLearningFolder(currentLearningFolderPlaces());
        static const QByteArray home = QFile::encodeName(learningFolder);
        static QByteArray dictionary;
        if (!home.isEmpty()) {
            anthy_conf_override("HOME", home.constData());
            journalFile = journalIn(learningFolder);
        }
        if (!dictionaryFile.isEmpty()) {
            dictionary = dictionaryFile;
            anthy_conf_override("DIC_FILE", dictionary.constData());
        }
        if (anthy_init() == 0) {
            startState = StartState::Started;
        } else {
            startState = StartState::Failed;
            qWarning("Kana-kanji conversion is off: Anthy could not start (is its dictionary, "
                     "package anthy-common, installed?)");
        }
    }
    return startState == StartState::Started;
}

// Full-width katakana stand for the hiragana reading Anthy converts from. ヴ ヵ ヶ stay: Anthy
// reads them as they are, and splits the hiragana ゔ badly.
QString katakanaToHiragana(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if ((u >= 0x30A1 && u <= 0x30F3) || u == 0x30FD || u == 0x30FE)
            c = QChar(char16_t(u - 0x60));
    }
    return result;
}

QString hiraganaToKatakana(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if ((u >= 0x3041 && u <= 0x3094) || u == 0x309D || u == 0x309E)
            c = QChar(char16_t(u + 0x60));
    }
    return result;
}

// Full-width Latin letters in half width, the length unchanged.
QString narrowLatinLetters(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if ((u >= u'Ａ' && u <= u'Ｚ') || (u >= u'ａ' && u <= u'ｚ'))
            c = QChar(char16_t(u - 0xFEE0));
    }
    return result;
}

// A text Anthy gives through get(buffer, size), which tells the length with no buffer.
template <typename Get> QString anthyText(Get get)
{
    const int length = get(nullptr, 0);
    if (length < 0)
        return QString();
    std::vector<char> buffer(std::size_t(length) + 1);
    const int written = get(buffer.data(), int(buffer.size()));
    if (written < 0)
        return QString();
    return QString::fromUtf8(buffer.data(), qMin(written, length));
}

QString segmentText(anthy_context_t context, int segment, int candidate)
{
    return anthyText([&](char *buffer, int size) {
        return anthy_get_segment(context, segment, candidate, buffer, size);
    });
}

} // namespace

AnthyConverter::AnthyConverter() : AnthyConverter(QByteArray()) {}

AnthyConverter::AnthyConverter(const QByteArray &dictionaryFile)
{
    if (!startAnthy(dictionaryFile))
        return;
    context_ = anthy_create_context();
    if (!context_) {
        if (!contextFailureReported) {
            contextFailureReported = true;
            qWarning("Kana-kanji conversion is off: Anthy could not open a conversion context");
        }
        return;
    }
    anthy_context_set_encoding(context_, ANTHY_UTF8_ENCODING);
    // AUTO reads a string holding kanji back into kana before converting it (reconversion),
    // and leaves a kana string as it is.
    anthy_set_reconversion_mode(context_, ANTHY_RECONVERT_AUTO);
}

AnthyConverter::~AnthyConverter()
{
    if (context_)
        anthy_release_context(context_);
}

bool AnthyConverter::isAvailable() const
{
    return context_ != nullptr;
}

QList<ConversionSegment> AnthyConverter::convert(const QString &reading)
{
    converting_ = false;
    anthyIndices_.clear();
    original_.clear();
    widened_.clear();
    if (!context_ || reading.isEmpty() || holdsLongDigitRun(reading))
        return {};
    keepJournal();
    const QString hiragana = katakanaToHiragana(reading);
    const QString input = narrowLatinLetters(hiragana);
    if (holdsKanji(input))
        original_ = reading;
    if (input != hiragana)
        widened_ = hiragana;
    if (anthy_set_string(context_, input.toUtf8().constData()) != 0)
        return {};
    QList<ConversionSegment> segments = readSegments();
    converting_ = !segments.isEmpty();
    return segments;
}

QList<ConversionSegment> AnthyConverter::resizeSegment(int index, int delta)
{
    if (!converting_)
        return {};
    anthy_conv_stat stat{};
    if (anthy_get_stat(context_, &stat) == 0 && index >= 0 && index < stat.nr_segment)
        anthy_resize_segment(context_, index, delta);
    return readSegments();
}

void AnthyConverter::commit(const QList<int> &chosen)
{
    if (!converting_)
        return;
    converting_ = false;
    // Anthy learns once every segment is committed, so every one is, even those whose
    // candidate came from here rather than from Anthy (they commit as the plain reading).
    for (int segment = 0; segment < anthyIndices_.size(); ++segment) {
        const QList<int> &indices = anthyIndices_[segment];
        const int choice = segment < chosen.size() ? chosen[segment] : 0;
        const int candidate =
            choice >= 0 && choice < indices.size() ? indices[choice] : NTH_UNCONVERTED_CANDIDATE;
        anthy_commit_segment(context_, segment, candidate);
    }
    anthyIndices_.clear();
}

QStringList AnthyConverter::predict(const QString &reading, int max)
{
    predictionIndices_.clear();
    if (!context_ || reading.isEmpty())
        return {};
    // The context now predicts; a conversion left in it is over.
    converting_ = false;
    anthyIndices_.clear();
    const QString input = narrowLatinLetters(katakanaToHiragana(reading));
    keepJournal();
    if (anthy_set_prediction_string(context_, input.toUtf8().constData()) != 0)
        return {};
    anthy_prediction_stat stat{};
    if (anthy_get_prediction_stat(context_, &stat) != 0)
        return {};
    QStringList completions;
    for (int i = 0; i < stat.nr_prediction && completions.size() < max; ++i) {
        const QString text = anthyText([&](char *buffer, int size) {
            return anthy_get_prediction(context_, i, buffer, size);
        });
        if (text.isEmpty() || completions.contains(text))
            continue;
        completions.append(text);
        predictionIndices_.append(i);
    }
    return completions;
}

void AnthyConverter::commitPrediction(int index)
{
    if (context_ && index >= 0 && index < predictionIndices_.size())
        anthy_commit_prediction(context_, predictionIndices_[index]);
    predictionIndices_.clear();
}

QList<ConversionSegment> AnthyConverter::readSegments()
{
    anthyIndices_.clear();
    anthy_conv_stat stat{};
    if (anthy_get_stat(context_, &stat) != 0)
        return {};
    QList<ConversionSegment> segments;
    for (int segment = 0; segment < stat.nr_segment; ++segment) {
        anthy_segment_stat segmentStat{};
        if (anthy_get_segment_stat(context_, segment, &segmentStat) != 0)
            return {};
        ConversionSegment result;
        result.reading = segmentText(context_, segment, NTH_UNCONVERTED_CANDIDATE);

        QList<int> indices;
        QSet<QString> seen;
        const auto offer = [&](const QString &candidate, int index) {
            if (candidate.isEmpty() || seen.contains(candidate))
                return;
            seen.insert(candidate);
            result.candidates.append(candidate);
            indices.append(index);
        };
        for (int candidate = 0; candidate < segmentStat.nr_candidate; ++candidate)
            offer(segmentText(context_, segment, candidate), candidate);
        // Japanese users expect the reading itself and its katakana form among the candidates.
        const QString hiragana = segmentText(context_, segment, NTH_HIRAGANA_CANDIDATE);
        offer(hiragana, NTH_HIRAGANA_CANDIDATE);
        offer(hiraganaToKatakana(hiragana), NTH_KATAKANA_CANDIDATE);
        if (stat.nr_segment == 1 && !original_.isEmpty())
            offer(original_, NTH_UNCONVERTED_CANDIDATE);
        if (result.candidates.isEmpty())
            offer(result.reading, NTH_UNCONVERTED_CANDIDATE);
        segments.append(result);
        anthyIndices_.append(indices);
    }
    // Anthy saw half-width letters where the reading had full-width ones: the segment readings
    // are given back in the reading's own characters when they still line up with it.
    qsizetype total = 0;
    for (const ConversionSegment &segment : std::as_const(segments))
        total += segment.reading.size();
    if (!widened_.isEmpty() && total == widened_.size()) {
        qsizetype start = 0;
        for (ConversionSegment &segment : segments) {
            segment.reading = widened_.mid(start, segment.reading.size());
            start += segment.reading.size();
        }
    }
    return segments;
}

} // namespace pelisato
