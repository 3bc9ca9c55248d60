// SPDX-License-Identifier: MIT
#pragma once

#include "ime/kanakanjiconverter.h"
#include "ime/mozcengine.h"
#include "ime/mozcprogram.h"

#include <memory>

namespace pelisato {

// The conversion engines, made where their code lives. Tests and tools link the engines in
// (the library pelisato_engines defines these two). The program loads each engine from a
// module of its own when first asked for it, so that a start maps neither Anthy's libraries
// nor Mozc's client before they are needed; there, null means the module is missing.
std::unique_ptr<KanaKanjiConverter> createAnthyConverter();
std::unique_ptr<MozcEngine> createMozcEngine(const MozcProgram &program);

// The modules' names and their one exported function each, which makes a new engine.
inline constexpr char anthyModule[] = "pelisato-anthy";
inline constexpr char anthyModuleEntry[] = "pelisato_anthy_converter";
using AnthyModuleEntry = KanaKanjiConverter *(*)();
inline constexpr char mozcModule[] = "pelisato-mozc";
inline constexpr char mozcModuleEntry[] = "pelisato_mozc_engine";
using MozcModuleEntry = MozcEngine *(*)(const MozcProgram &);

} // namespace pelisato
