// SPDX-License-Identifier: MIT
#pragma once

// What the benchmarks of widget code share: a yield that does nothing (yields are not the
// program's own work) and a main() on the offscreen platform.
#include "platform/eventyield.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace pelisato {

class NoYield final : public EventYield
{
public:
    void yield() override {}
};

// Runs the registered benchmarks inside a QApplication on the offscreen platform.
inline int runWidgetBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace pelisato
