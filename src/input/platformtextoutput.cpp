// SPDX-License-Identifier: MIT
#include "input/platformtextoutput.h"

#include "platform/inputcontext.h"

namespace pelisato {

void PlatformTextOutput::setInputMode(int mode)
{
    context_.setInputMode(mode);
}

} // namespace pelisato
