// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>

#include <optional>

namespace pelisato {

// What a digit, sign or number-pad key of the Japanese 106/109 layout types: the ASCII
// character (half-width alphanumeric mode), the character of the kana modes in full width
// (、 for the comma key, ー for the minus key ...) and the full-width alphanumeric character.
struct LayoutCharacter
{
    QChar ascii;
    QChar kana;
    QChar fullWidth;
};

// The character of a non-letter key with or without Shift; nothing for keys that type none
// (letters are the romaji's, not the layout's).
std::optional<LayoutCharacter> layoutCharacter(int virtualKey, bool shift);

// The ASCII letter of a letter key (0x41 to 0x5A), in upper case when upper; null otherwise.
QChar letterOf(int virtualKey, bool upper);

} // namespace pelisato
