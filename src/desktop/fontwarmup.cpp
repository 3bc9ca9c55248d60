// SPDX-License-Identifier: MIT
#include "desktop/fontwarmup.h"

#include <fontconfig/fontconfig.h>

namespace pelisato {

FontWarmUp::FontWarmUp() : thread_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp()
{
    wait();
}

void FontWarmUp::wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace pelisato
