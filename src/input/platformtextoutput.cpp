// SPDX-License-Identifier: MIT
#include "input/platformtextoutput.h"

#include "platform/inputcontext.h"

namespace pelisato {

void PlatformTextOutput::setInputMode(int mode)
{
    context_.setInputMode(mode);
}

void PlatformTextOutput::Reconvert(const QString &text)
{
    context_.reconvert(text);
}

} // namespace pelisato
