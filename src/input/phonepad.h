// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace pelisato {

class Keyboard;
class TextOutput;
class VoicingKeys;

// The phone pads' share of a key press: the command keys (＊, ＃, ○, ＞) and the tap step that
// turns a repeated multi-tap key or a second pager digit into the next character. Both work on
// the window's PickedEntry and TapComplete.
class PhonePad
{
public:
    // How a step left the press.
    enum class Outcome {
        NotMatched, // not a command key: the press goes on
        Ended,      // the press is finished; nothing more is output
        Output,     // the press goes on to output PickedEntry
    };

    PhonePad(Keyboard &keyboard, TextOutput &output, VoicingKeys &voicing);

    // The command-key tests for a press of a key with this Tag.
    Outcome commandKey(const QString &tag);

    // The tap step of a left-button press of btnKey(index) showing face: Ended or Output.
    Outcome tapStep(int index, const QString &face);

private:
    Outcome reverseStep();

    Keyboard &keyboard_;
    TextOutput &output_;
    VoicingKeys &voicing_;
};

} // namespace pelisato
