#include "input/phonepad.h"

namespace pelisato {

PhonePad::PhonePad(Keyboard &keyboard, TextOutput &output, VoicingKeys &voicing)
    : keyboard_(keyboard), output_(output), voicing_(voicing)
{
}

PhonePad::Outcome PhonePad::commandKey(const QString &)
{
    return Outcome::NotMatched;
}

PhonePad::Outcome PhonePad::tapStep(int, const QString &)
{
    return Outcome::Output;
}

} // namespace pelisato
