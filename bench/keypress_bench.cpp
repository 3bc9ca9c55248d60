// SPDX-License-Identifier: MIT
// The program's own work for one left-button press of a grid key, from Pushed to the last
// synthesised key (goal: under 200 µs, yields excluded), and filling and showing a 62-item
// character-option menu. Runs on the offscreen platform.
#include "core/keyboard.h"
#include "ime/inputmethod.h"
#include "input/keypress.h"
#include "input/phonepad.h"
#include "input/platformtextoutput.h"
#include "input/voicingkeys.h"
#include "platform/eventyield.h"
#include "platform/keysender.h"
#include "widgetbench.h"
#include "widgets/optionmenupopup.h"
#include "widgets/textarea.h"

#include <QMenu>

using namespace pelisato;
using namespace Qt::StringLiterals;

namespace {

// Counts the keys instead of delivering them: the handler and the sender alone.
class CountingKeys final : public KeySender
{
public:
    void sendKey(int, bool) override { ++count; }
    int count = 0;
};

class NoPopup final : public MenuPopup
{
public:
    int popup(const QList<OptionItem> &) override { return -1; }
};

constexpr int gridKa = 8; // か on the hiragana board

// A started keyboard and its press handler, with keys going to the given sender.
struct Press
{
    Keyboard keyboard;
    NoYield yield;
    NoPopup popup;
    PlatformTextOutput output;
    VoicingKeys voicing{keyboard.state().keys, output};
    PhonePad phonePad{keyboard, output, voicing};
    KeyPress handler{keyboard, output, phonePad, popup};

    Press(InputContext &context, KeySender &keys) : output(context, keys, yield)
    {
        keyboard.Load(u"/"_s);
    }
};

// Press of か through the handler and the stroke sender, the keys counted.
void BM_PressHandlerAndSender(benchmark::State &state)
{
    TextArea area;
    CountingKeys keys;
    Press press(area.inputContext(), keys);
    for (auto _ : state)
        press.handler.pushed(gridKa, 1);
    benchmark::DoNotOptimize(keys.count);
}
BENCHMARK(BM_PressHandlerAndSender);

// Press of か all the way into the text area's input method and its inline composition.
void BM_PressIntoTheTextArea(benchmark::State &state)
{
    TextArea area;
    area.show();
    area.setFocus();
    FocusKeySender keys(&area);
    Press press(area.inputContext(), keys);
    for (auto _ : state) {
        press.handler.pushed(gridKa, 1);
        state.PauseTiming();
        area.inputMethod().cancel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PressIntoTheTextArea);

// The option menu filled from a 62-text list, shown at a point and closed.
void BM_OptionMenu62(benchmark::State &state)
{
    QWidget owner;
    OptionMenuPopup popup(&owner);
    OptionMenu menu;
    QStringList options;
    for (int i = 1; i <= 62; ++i)
        options.append(u"%1(選択肢)"_s.arg(i));
    for (auto _ : state) {
        menu.fill(options);
        popup.setItems(menu.items());
        popup.menu()->popup(QPoint(100, 100));
        QCoreApplication::processEvents();
        popup.menu()->hide();
    }
}
BENCHMARK(BM_OptionMenu62);

} // namespace

int main(int argc, char **argv)
{
    return pelisato::runWidgetBenchmarks(argc, argv);
}
