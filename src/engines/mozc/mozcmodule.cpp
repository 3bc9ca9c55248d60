// SPDX-License-Identifier: MIT
// The entry of the Mozc module, the one symbol it exports: a new converter on program.
#include "engines/moduleentries.h"
#include "engines/mozc/mozcconverter.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT pelisato::MozcEngine *
pelisato_mozc_engine(const pelisato::MozcProgram &program)
{
    return new pelisato::MozcConverter(program);
}

// The loader calls it through this type, under the name mozcModuleEntry.
static_assert(std::is_same_v<decltype(&pelisato_mozc_engine), pelisato::MozcModuleEntry>);
