// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyentry.h"

#include <QList>
#include <QString>

#include <optional>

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
    // The operation codes.
    enum Code {
        VoicingMark = 0,
        SmallLarge = 1,
        PhoneStar = 2,
        PagerVoiced = 3,
        PagerSemiVoiced = 4
    };

    VoicingKeys(const KeyRegistry &keys, TextOutput &output);

    // Runs operation code (0 to 4); any other code does nothing.
    void run(int code);

    // The strokes of the back-space key (empty when it is not registered).
    static StrokeString backSpaceStrokes(const KeyRegistry &keys);

private:
    bool runOnTarget(int code, const QString &target, const StrokeString &backSpaces);
    std::optional<QList<StrokeString>> walkRing(const QString &target) const;
    void writeMark(int code, const StrokeString &backSpaces);

    const KeyRegistry &keys_;
    TextOutput &output_;
};

} // namespace pelisato
