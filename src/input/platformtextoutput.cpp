// SPDX-License-Identifier: MIT
#include "input/platformtextoutput.h"

#include "platform/inputcontext.h"

namespace pelisato {

void PlatformTextOutput::setInputMode(InputMode mode)
{
    context_.setInputMode(mode);
}

void PlatformTextOutput::Reconvert(const QString &text)
{
    context_.reconvert(text);
}

} // namespace pelisato
