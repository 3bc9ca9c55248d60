#pragma once

namespace pelisato {

class KeyRegistry;
class TextOutput;

// The voicing-mark and small/large operations on the character before the caret: 0 voicing
// mark ("ﾞ ﾟ" key), 1 small/large or letter case ("小"/"大" key), 2 the phone pad's star, 3 and
// 4 the pager's voiced and semi-voiced marks. Each walks the character's variant ring, picks a
// member by its strokes and retypes it over the character with back spaces.
class VoicingKeys
{
public:
    VoicingKeys(const KeyRegistry &keys, TextOutput &output);

    // Runs operation code (0 to 4).
    void run(int code);

private:
    const KeyRegistry &keys_;
    TextOutput &output_;
};

} // namespace pelisato
