// One key through the input method (goal: under 50 µs of the program's own work) and
// WriteComposition of ten characters. Runs on the offscreen platform.
#include "ime/inputmethod.h"
#include "ime/inputmethodcontext.h"
#include "input/compositionwriter.h"
#include "platform/eventyield.h"
#include "platform/keysender.h"
#include "platform/virtualkey.h"
#include "widgets/textarea.h"

#include "widgetbench.h"

using namespace pelisato;

namespace {

// "kanjiwokaku" and "desu" as keys: a sentence's worth of romaji.
const int sentence[] = {0x4B, 0x41, 0x4E, 0x4A, 0x49, 0x57, 0x4F, 0x4B,
                        0x41, 0x4B, 0x55, 0x44, 0x45, 0x53, 0x55};

// Hands presses straight to the engine, as the text area would, without a widget.
class EngineKeys final : public KeySender
{
public:
    explicit EngineKeys(InputMethod &ime) : ime_(ime) {}
    void sendKey(int virtualKey, bool release) override
    {
        if (!release)
            ime_.processKey(virtualKey);
    }

private:
    InputMethod &ime_;
};

void BM_KeyThroughEngine(benchmark::State &state)
{
    InputMethod ime;
    std::int64_t keys = 0;
    for (auto _ : state) {
        for (int key : sentence)
            ime.processKey(key);
        ime.processKey(vk::Escape);
        keys += std::size(sentence) + 1;
    }
    state.SetItemsProcessed(keys);
}
BENCHMARK(BM_KeyThroughEngine);

// The whole path of a synthesised key: key event, engine, key-down/up hooks, inline drawing.
void BM_KeyThroughTextArea(benchmark::State &state)
{
    TextArea area;
    area.resize(400, 200);
    area.show();
    FocusKeySender keys(&area);
    std::int64_t count = 0;
    for (auto _ : state) {
        for (int key : sentence) {
            keys.sendKey(key, false);
            keys.sendKey(key, true);
        }
        keys.sendKey(vk::Escape, false);
        keys.sendKey(vk::Escape, true);
        count += std::size(sentence) + 1;
    }
    state.SetItemsProcessed(count);
}
BENCHMARK(BM_KeyThroughTextArea);

// Ten characters into the middle of a composition: the tail deleted and re-entered.
void writeTenIntoTheMiddle(benchmark::State &state, InputMethod &ime, CompositionWriter &writer)
{
    const QString text = QStringLiteral("かきくけこサシスセソ");
    for (auto _ : state) {
        ime.setString(QStringLiteral("あ"));
        ime.setString(QStringLiteral("い"));
        ime.processKey(vk::Left);
        writer.WriteComposition(text);
        ime.cancel();
    }
}

void BM_WriteCompositionTen(benchmark::State &state)
{
    InputMethod ime;
    InputMethodContext context(ime);
    EngineKeys keys(ime);
    NoYield yield;
    CompositionWriter writer(context, keys, yield);
    writeTenIntoTheMiddle(state, ime, writer);
}
BENCHMARK(BM_WriteCompositionTen);

void BM_WriteCompositionTenThroughTextArea(benchmark::State &state)
{
    TextArea area;
    area.resize(400, 200);
    area.show();
    FocusKeySender keys(&area);
    ProcessEventsYield yield;
    CompositionWriter writer(area.inputContext(), keys, yield);
    InputMethod &ime = area.inputMethod();
    writeTenIntoTheMiddle(state, ime, writer);
}
BENCHMARK(BM_WriteCompositionTenThroughTextArea);

} // namespace

int main(int argc, char **argv)
{
    return pelisato::runWidgetBenchmarks(argc, argv);
}
