// SPDX-License-Identifier: MIT
// The input method fed key sequences, converting with Anthy or with a hostile converter whose
// segments lose parts of the reading and whose candidate lists may be empty. Invariants: the
// caret stays in the composition, Enter commits exactly what is shown, and committed text is
// valid UTF-16.
#include "core/inputmode.h"
#include "engines/anthy/anthyconverter.h"
#include "engines/kanakanjiconverter.h"
#include "fuzzcheck.h"
#include "ime/inputmethod.h"
#include "platform/virtualkey.h"

#include <QCoreApplication>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>

using namespace pelisato;
using pelisato::fuzz::check;
using pelisato::fuzz::isValidUtf16;

namespace {

// Keys worth pressing: letters, digits and the punctuation keys of the Japanese layout, and
// every key the engine handles itself.
constexpr int kKeys[] = {
    'A',         'I',          'U',         'E',
    'O',         'K',          'N',         'S',
    'T',         'Y',          'G',         'L',
    'X',         'Q',          '0',         '1',
    '9',         0xBA,         0xBB,        0xBC,
    0xBD,        0xBE,         0xBF,        0xC0,
    0xDB,        0xDC,         0xDD,        0xDE,
    0xE2,        vk::Space,    vk::Return,  vk::Back,
    vk::Delete,  vk::Left,     vk::Right,   vk::Up,
    vk::Down,    vk::Home,     vk::End,     vk::Escape,
    vk::Tab,     vk::Capital,  vk::Convert, vk::NonConvert,
    vk::Numpad0, vk::Multiply, vk::Add,     vk::Subtract,
    vk::Decimal, vk::Divide,   vk::F6,      vk::F6 + 1,
    vk::F6 + 2,  vk::F6 + 3,   vk::F6 + 4,
};

// Pieces the hostile converter builds candidates from: kanji, kana, a character outside the
// BMP, and nothing.
const char16_t *const kPieces[] = {u"漢", u"字", u"か", u"ン", u"😀", u"", u"ｶﾞ", u"\u3000"};

// Reading part [from, from + length) without splitting a surrogate pair.
QString part(const QString &reading, int from, int length)
{
    from = qBound(0, from, int(reading.size()));
    int end = qBound(from, from + length, int(reading.size()));
    if (from > 0 && from < reading.size() && reading[from].isLowSurrogate())
        --from;
    if (end > 0 && end < reading.size() && reading[end].isLowSurrogate())
        ++end;
    return reading.mid(from, end - from);
}

// A converter that answers from the fuzz input: any number of segments (none too), readings
// that need not join to what was asked, empty candidate lists, resizes that change anything.
class HostileConverter final : public KanaKanjiConverter
{
public:
    explicit HostileConverter(FuzzedDataProvider &input) : input_(input) {}

    bool isAvailable() const override { return true; }

    QList<ConversionSegment> convert(const QString &reading) override
    {
        reading_ = reading;
        return segments();
    }

    QList<ConversionSegment> resizeSegment(int, int) override { return segments(); }

    void commit(const QList<int> &) override {}

private:
    QList<ConversionSegment> segments()
    {
        QList<ConversionSegment> result;
        const int count = input_.ConsumeIntegralInRange(0, 4);
        for (int i = 0; i < count; ++i) {
            ConversionSegment segment;
            segment.reading = part(reading_, input_.ConsumeIntegralInRange(0, 8),
                                   input_.ConsumeIntegralInRange(0, 8));
            const int candidates = input_.ConsumeIntegralInRange(0, 3);
            for (int c = 0; c < candidates; ++c) {
                QString candidate;
                for (int n = input_.ConsumeIntegralInRange(0, 3); n > 0; --n)
                    candidate += QString::fromUtf16(
                        kPieces[input_.ConsumeIntegralInRange<size_t>(0, std::size(kPieces) - 1)]);
                segment.candidates.append(input_.ConsumeBool() ? segment.reading : candidate);
            }
            result.append(segment);
        }
        return result;
    }

    FuzzedDataProvider &input_;
    QString reading_;
};

// What is committed is what was shown; only a pending n just before the caret (where the romaji
// is being typed) becomes the ん it stands for, as it does in other Japanese input methods.
bool commitsWhatWasShown(const QString &shown, int caret, const QString &committed)
{
    if (committed == shown)
        return true;
    static const QString pendingN = QStringLiteral("nNｎＮ");
    static const QString syllabicN = QStringLiteral("んンﾝ");
    const int n = caret - 1;
    return n >= 0 && n < shown.size() && committed.size() == shown.size() &&
           pendingN.contains(shown[n]) && syllabicN.contains(committed[n]) &&
           committed.first(n) == shown.first(n) && committed.sliced(n + 1) == shown.sliced(n + 1);
}

void checkShown(const InputMethod &engine)
{
    const QString shown = engine.compositionText();
    check(engine.caret() >= 0 && engine.caret() <= shown.size(), "caret in the composition");
    if (!engine.isConverting())
        return;
    const int current = engine.currentSegment();
    check(current >= 0 && current < qMax(1, engine.segmentCount()), "current segment exists");
    for (int i = 0; i < engine.segmentCount(); ++i) {
        check(engine.segmentStart(i) >= 0 && engine.segmentLength(i) >= 0 &&
                  engine.segmentStart(i) + engine.segmentLength(i) <= shown.size(),
              "segments lie in the composition");
    }
}

// Set by PELISATO_FUZZ_TRACE=1: every step is printed, to read what a failing input did.
bool tracing = false;

void trace(const char *step, const QString &argument, const InputMethod &engine)
{
    if (tracing)
        std::fprintf(stderr, "%s %s -> [%s] caret %d\n", step, qUtf8Printable(argument),
                     qUtf8Printable(engine.compositionText()), engine.caret());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    tracing = qEnvironmentVariableIntValue("PELISATO_FUZZ_TRACE") == 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static AnthyConverter anthy;
    FuzzedDataProvider input(data, size);
    HostileConverter hostile(input);
    InputMethod engine(input.ConsumeBool() ? static_cast<KanaKanjiConverter *>(&anthy) : &hostile);
    QString committed;
    QObject::connect(&engine, &InputMethod::committed, [&committed, &engine](const QString &text) {
        trace("committed", text, engine);
        check(isValidUtf16(text), "committed text is valid UTF-16");
        committed += text;
    });

    while (input.remaining_bytes() > 0) {
        committed.clear();
        switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0:
            // A number that names no mode leaves the mode as it is.
            if (const std::optional<InputMode> mode =
                    inputModeOf(input.ConsumeIntegralInRange(3, 9)))
                engine.setMode(*mode);
            trace("mode", QString::number(int(engine.mode())), engine);
            break;
        case 1:
            engine.selectCandidate(input.ConsumeIntegralInRange(-1, 12));
            trace("candidate", QString::number(engine.candidateIndex()), engine);
            break;
        case 2: {
            // One whole character, as the composition writer enters them.
            char32_t code = input.ConsumeIntegralInRange<char32_t>(0x20, 0x1FFFF);
            if (code >= 0xD800 && code <= 0xDFFF)
                code = u'ゔ';
            engine.setString(QString::fromUcs4(&code, 1));
            trace("character", QString::fromUcs4(&code, 1), engine);
            break;
        }
        case 3: {
            const QString shown = engine.compositionText();
            const int caret = engine.caret();
            engine.commit();
            trace("commit", shown, engine);
            check(commitsWhatWasShown(shown, caret, committed), "commit gives what was shown");
            check(!engine.hasComposition(), "nothing left after a commit");
            break;
        }
        case 4:
            engine.cancel();
            trace("cancel", QString(), engine);
            break;
        default: {
            const int key = kKeys[input.ConsumeIntegralInRange<size_t>(0, std::size(kKeys) - 1)];
            const KeyModifiers modifiers{input.ConsumeBool(),
                                         input.ConsumeProbability<float>() < 0.1f,
                                         input.ConsumeProbability<float>() < 0.05f};
            const bool plainEnter = key == vk::Return && !modifiers.ctrl && !modifiers.alt;
            const QString shown = engine.compositionText();
            const int caret = engine.caret();
            const bool had = engine.hasComposition();
            engine.processKey(key, modifiers);
            trace("key", QString::number(key, 16), engine);
            if (plainEnter && had)
                check(commitsWhatWasShown(shown, caret, committed), "Enter commits what is shown");
            break;
        }
        }
        checkShown(engine);
    }
    return 0;
}
