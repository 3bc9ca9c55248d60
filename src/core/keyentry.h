// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace pelisato {

// A stroke string: one Windows virtual-key code per character, the character being the
// single-byte code-page-932 character of that code (codes below 0x80 are ASCII, 0xA1..0xDF the
// half-width katakana U+FF61..U+FF9F). 0x10 (Shift) stands before the key typed with Shift.
using StrokeString = QString;

// One registered display text: what a key standing for the text produces. The display text
// itself is only known to the registry's index.
struct KeyEntry
{
    bool AsText = false;     // Strokes holds text for the composition writer, not key strokes
    StrokeString Strokes;    // the keys that type the text; may be empty
    QStringList CycleList;   // the mobile-phone multi-tap or pager cycle; empty unless registered
    QStringList VariantList; // the variants a right click offers; empty unless registered

    bool operator==(const KeyEntry &) const = default;
};

} // namespace pelisato
