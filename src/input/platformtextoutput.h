// SPDX-License-Identifier: MIT
#pragma once

#include "input/compositionwriter.h"
#include "input/strokesender.h"
#include "input/textoutput.h"

namespace pelisato {

// The text output that ships: the composition writer and the stroke sender over the platform
// stand-ins (the text area's input context, the focus key sender, the event-loop yield).
class PlatformTextOutput final : public TextOutput
{
public:
    // An output over the given stand-ins (not owned).
    PlatformTextOutput(InputContext &context, KeySender &keys, EventYield &yield)
        : context_(context), writer_(context, keys, yield), sender_(keys, yield)
    {
    }

    Composition ReadComposition() override { return writer_.ReadComposition(); }
    void WriteComposition(const QString &text) override { writer_.WriteComposition(text); }
    void Reconvert(const QString &text) override;
    bool SendStrokes(const StrokeString &strokes) override { return sender_.SendStrokes(strokes); }
    void setInputMode(InputMode mode) override;

private:
    InputContext &context_;
    CompositionWriter writer_;
    StrokeSender sender_;
};

} // namespace pelisato
