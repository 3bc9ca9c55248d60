// SPDX-License-Identifier: MIT
#pragma once

#include "engines/kanakanjiconverter.h"
#include "engines/mozcengine.h"
#include "engines/mozcprogram.h"

namespace pelisato {

// Each engine's module (as pelisato_engine() names it) and the name of its one exported
// function, which makes a new engine, with that function's type. The module defines the
// function; the program's loader looks it up.
inline constexpr char anthyModule[] = "pelisato-anthy";
inline constexpr char anthyModuleEntry[] = "pelisato_anthy_converter";
using AnthyModuleEntry = KanaKanjiConverter *(*)();
inline constexpr char mozcModule[] = "pelisato-mozc";
inline constexpr char mozcModuleEntry[] = "pelisato_mozc_engine";
using MozcModuleEntry = MozcEngine *(*)(const MozcProgram &);

} // namespace pelisato
