// SPDX-License-Identifier: MIT
// The keyboard's start-up sequence in-process, and the key-table look-up done at every key press.
#include "core/keyboard.h"
#include "core/keytablesdata.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Load, as the program starts, with the key tables the build wrote out, fills every other table
// and labels every key; goal: at most 5 ms.
void BM_KeyboardLoad(benchmark::State &state)
{
    for (auto _ : state) {
        pelisato::Keyboard keyboard;
        keyboard.Load(u"/"_s, pelisato::builtInKeyTables());
        benchmark::DoNotOptimize(keyboard.pressedKind());
    }
}
BENCHMARK(BM_KeyboardLoad)->Unit(benchmark::kMillisecond);

// One FindKeyEntry per iteration, in the program's key tables, over a mix of kana, half-width,
// mixed and Latin texts, found and not found; goal: at most 100 ns a look-up.
void BM_FindKeyEntry(benchmark::State &state)
{
    const pelisato::KeyRegistry registry = pelisato::builtInKeyTables();
    const QString texts[] = {u"か"_s, u"ｶﾞ"_s,   u"Kあ"_s, u"FA"_s,
                             u"ア"_s, u"ぴゃ"_s, u"x"_s,   u"漢"_s};
    constexpr size_t count = std::size(texts);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.FindKeyEntry(texts[i]));
        i = (i + 1) % count;
    }
}
BENCHMARK(BM_FindKeyEntry);

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
