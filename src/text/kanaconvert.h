// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace pelisato {

// Character-by-character conversions between kana types, widths and letter cases. Characters
// a conversion does not name stay unchanged.

// Hiragana U+3041..U+3094 to katakana U+30A1..U+30F4; ゝ ゞ to ヽ ヾ.
QString ToKatakana(const QString &text);

// Reverse of ToKatakana for letters code page 932 has in both scripts (ヴ ヵ ヶ stay).
QString ToHiragana(const QString &text);

// Full-width ASCII forms, the ideographic space, ￥ (to 0x5C), full-width katakana (a voiced
// letter becomes two characters) and the eight marks 。「」、・ー゛゜ to their half-width forms.
QString ToHalfWidth(const QString &text);

// Reverse of ToHalfWidth; a half-width letter followed by ﾞ or ﾟ becomes one voiced letter where
// code page 932 has one (ﾜﾞ stays two characters), and 0x5C becomes ＼ (not ￥).
QString ToFullWidth(const QString &text);

// ToKatakana, then ToHalfWidth.
QString ToHalfKatakana(const QString &text);

// Latin letters, full-width and half-width alike, to upper case.
QString toUpperLatin(const QString &text);

// Latin letters, full-width and half-width alike, to lower case.
QString toLowerLatin(const QString &text);

// Removes leading and trailing spaces, both U+0020 and the ideographic space U+3000.
QString TrimSpaces(const QString &text);

} // namespace pelisato
