// SPDX-License-Identifier: MIT
// The entry of the Anthy module, the one symbol it exports: a new Anthy converter.
#include "engines/anthy/anthyconverter.h"
#include "engines/moduleentries.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT pelisato::KanaKanjiConverter *pelisato_anthy_converter()
{
    return new pelisato::AnthyConverter();
}

// The loader calls it through this type, under the name anthyModuleEntry.
static_assert(std::is_same_v<decltype(&pelisato_anthy_converter), pelisato::AnthyModuleEntry>);
