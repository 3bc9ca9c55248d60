// SPDX-License-Identifier: MIT
#pragma once

#include "engines/enginechoice.h"
#include "engines/kanakanjiconverter.h"

#include <QString>

#include <memory>

namespace pelisato {

// The converter stack the text area converts with, for tools that convert on their own
// (benchmarks): engine behind the punctuation rule, Mozc started and waited for. Null, with
// the reason in error, when the engine named cannot start; auto then gives Anthy.
std::unique_ptr<KanaKanjiConverter> createConverter(Engine engine, QString *error = nullptr);

} // namespace pelisato
