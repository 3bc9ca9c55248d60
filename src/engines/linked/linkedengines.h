// SPDX-License-Identifier: MIT
#pragma once

#include "engines/enginefactories.h"

namespace pelisato {

// The engines linked into the executable itself, for tests and tools: they never fail to be
// made (whether they can start is theirs to say).
EngineFactories linkedEngines();

} // namespace pelisato
