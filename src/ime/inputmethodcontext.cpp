// SPDX-License-Identifier: MIT
#include "ime/inputmethodcontext.h"

#include "ime/inputmethod.h"
#include "text/cp932.h"

namespace pelisato {

std::optional<QByteArray> InputMethodContext::compositionString() const
{
    return encodeCp932Lossy(engine_.compositionText());
}

std::optional<int> InputMethodContext::caretByteOffset() const
{
    return cp932ByteLength(engine_.compositionText().left(engine_.caret()));
}

bool InputMethodContext::setCompositionString(const QByteArray &character)
{
    const std::optional<QString> text = decodeCp932(character);
    if (!text || text->size() != 1)
        return false;
    engine_.setString(*text);
    return true;
}

InputMode InputMethodContext::inputMode() const
{
    return engine_.mode();
}

void InputMethodContext::setInputMode(InputMode mode)
{
    engine_.setMode(mode);
}

void InputMethodContext::reconvert(const QString &text)
{
    engine_.reconvert(text);
}

} // namespace pelisato
