// SPDX-License-Identifier: MIT
// The entry of the Mozc module, the one symbol it exports: a new converter on program.
#include "ime/engines.h"
#include "ime/mozcconverter.h"

extern "C" Q_DECL_EXPORT pelisato::MozcEngine *
pelisato_mozc_engine(const pelisato::MozcProgram &program)
{
    return new pelisato::MozcConverter(program);
}
