// SPDX-License-Identifier: MIT
#pragma once

#include "engines/kanakanjiconverter.h"
#include "engines/mozcengine.h"
#include "engines/mozcprogram.h"

#include <functional>
#include <memory>

namespace pelisato {

// How the conversion engines are made, chosen by whoever starts converting: the program loads
// each engine from its module when first asked for (engineModules() in app/), so that a start
// maps neither Anthy's libraries nor Mozc's client before they are needed; tests and tools
// link the engines in (linkedEngines() in engines/linked/).
struct EngineFactories
{
    // A new Anthy converter; null when it cannot be made (its module is missing).
    std::function<std::unique_ptr<KanaKanjiConverter>()> anthy;
    // A new converter on Mozc running program; null when it cannot be made.
    std::function<std::unique_ptr<MozcEngine>(const MozcProgram &program)> mozc;
};

} // namespace pelisato
