// SPDX-License-Identifier: MIT
// The engines linked into the executable itself (tests, tools) or into an engine's module.
#include "ime/anthyconverter.h"
#include "ime/engines.h"
#include "ime/mozcconverter.h"

namespace pelisato {

std::unique_ptr<KanaKanjiConverter> createAnthyConverter()
{
    return std::make_unique<AnthyConverter>();
}

std::unique_ptr<MozcEngine> createMozcEngine(const MozcProgram &program)
{
    return std::make_unique<MozcConverter>(program);
}

} // namespace pelisato
