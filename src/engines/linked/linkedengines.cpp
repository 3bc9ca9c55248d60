// SPDX-License-Identifier: MIT
#include "engines/linked/linkedengines.h"

#include "engines/anthy/anthyconverter.h"
#include "engines/mozc/mozcconverter.h"

namespace pelisato {

EngineFactories linkedEngines()
{
    return {
        [] { return std::make_unique<AnthyConverter>(); },
        [](const MozcProgram &program) { return std::make_unique<MozcConverter>(program); },
    };
}

} // namespace pelisato
