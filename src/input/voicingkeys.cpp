#include "input/voicingkeys.h"

namespace pelisato {

VoicingKeys::VoicingKeys(const KeyRegistry &keys, TextOutput &output) : keys_(keys), output_(output) {}

void VoicingKeys::run(int)
{
}

} // namespace pelisato
