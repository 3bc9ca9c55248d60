// SPDX-License-Identifier: MIT
// Registering the key tables, in a file of its own: the program reads the tables the build wrote
// out (keytablesdata.h) and so links none of the registering.
#include "core/guarded.h"
#include "core/keyboard.h"
#include "core/phonecycles.h"
#include "core/stroketable.h"
#include "core/variants.h"

namespace pelisato {

KeyRegistry Keyboard::buildKeyTables()
{
    KeyRegistry keys;
    guarded("stroke table", [&] { registerStrokeTable(keys); });
    guarded("variants", [&] { registerStartupVariants(keys); });
    guarded("phone-pad cycles", [&] { registerPhoneCycles(keys); });
    return keys;
}

} // namespace pelisato
