// SPDX-License-Identifier: MIT
// The entry of the Anthy module, the one symbol it exports: a new Anthy converter.
#include "ime/anthyconverter.h"
#include "ime/engines.h"

extern "C" Q_DECL_EXPORT pelisato::KanaKanjiConverter *pelisato_anthy_converter()
{
    return new pelisato::AnthyConverter();
}
