// SPDX-License-Identifier: MIT
// The key-press path with the real key tables and the real input method: grid and fixed key
// presses, option-menu choices, the voicing keys and kind switches, with further presses run
// from inside the yields of the stroke sender and the composition writer, as a user clicking
// quickly does. Invariants: nothing crashes, the caret stays in the composition and committed
// text is valid UTF-16.
#include "core/keyboard.h"
#include "core/keykinds.h"
#include "fuzzcheck.h"
#include "ime/inputmethod.h"
#include "ime/inputmethodcontext.h"
#include "input/compositionwriter.h"
#include "input/keypress.h"
#include "input/phonepad.h"
#include "input/strokesender.h"
#include "input/textoutput.h"
#include "input/voicingkeys.h"
#include "platform/eventyield.h"
#include "support/imeoutput.h"
#include "support/recordingoutput.h"

#include <QCoreApplication>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <functional>

using namespace pelisato;
using pelisato::fuzz::check;
using pelisato::fuzz::isValidUtf16;

namespace {

// The yield of the sender and the writer: it runs whatever the fuzz input asks for next.
class ReentrantYield final : public EventYield
{
public:
    std::function<void()> during;
    void yield() override
    {
        if (during)
            during();
    }
};

// TextOutput over the real engine, its input context, sender and writer, with that yield.
class EngineOutput final : public TextOutput
{
public:
    EngineOutput()
        : context_(engine_), keys_(engine_), sender_(keys_, yield), writer_(context_, keys_, yield)
    {
    }

    Composition ReadComposition() override { return writer_.ReadComposition(); }
    void WriteComposition(const QString &text) override { writer_.WriteComposition(text); }
    bool SendStrokes(const StrokeString &strokes) override { return sender_.SendStrokes(strokes); }
    void setInputMode(InputMode mode) override { engine_.setMode(mode); }

    InputMethod &engine() { return engine_; }
    ReentrantYield yield;

private:
    InputMethod engine_;
    InputMethodContext context_;
    test::EngineKeySender keys_;
    StrokeSender sender_;
    CompositionWriter writer_;
};

Keyboard &loadedKeyboard()
{
    static Keyboard keyboard;
    static const bool loaded = [] {
        keyboard.Load(QStringLiteral("/opt/pelisato"));
        return true;
    }();
    (void)loaded;
    return keyboard;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    loadedKeyboard();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Keyboard &keyboard = loadedKeyboard();
    keyboard.SelectKeyKind(Hiragana);
    const QList<int> keyIndices = keyboard.keys().indices(KeyArray::Key);
    FuzzedDataProvider input(data, size);
    EngineOutput output;
    ScriptedPopup popup;
    VoicingKeys voicing(keyboard.state().keys, output);
    PhonePad phonePad(keyboard, output, voicing);
    KeyPress press(keyboard, output, phonePad, popup);
    QObject::connect(&output.engine(), &InputMethod::committed, [](const QString &text) {
        check(isValidUtf16(text), "committed text is valid UTF-16");
    });

    int depth = 0;
    int actions = 0;
    const std::function<void()> act = [&] {
        ++actions;
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            keyboard.SelectKeyKind(input.ConsumeIntegralInRange(firstKeyKind, lastKeyKind));
            break;
        case 1:
            voicing.run(input.ConsumeIntegralInRange(0, 4));
            break;
        case 2:
            popup.choice = input.ConsumeIntegralInRange(-1, 8);
            press.pushed(
                keyIndices.value(input.ConsumeIntegralInRange<qsizetype>(0, keyIndices.size() - 1)),
                KeyPress::rightButton);
            break;
        case 3:
            press.hovered(input.ConsumeIntegralInRange(0, 49));
            break;
        default:
            press.pushed(
                keyIndices.value(input.ConsumeIntegralInRange<qsizetype>(0, keyIndices.size() - 1)),
                1);
            break;
        }
        const int caret = output.engine().caret();
        check(caret >= 0 && caret <= output.engine().compositionText().size(),
              "caret in the composition");
    };
    // A nested press now and then, at most three deep, and a bounded number per input.
    output.yield.during = [&] {
        if (depth < 3 && actions < 400 && input.remaining_bytes() > 0 &&
            input.ConsumeProbability<float>() < 0.2f) {
            ++depth;
            act();
            --depth;
        }
    };
    while (input.remaining_bytes() > 0 && actions < 400)
        act();
    output.engine().commit();
    return 0;
}
