// SPDX-License-Identifier: MIT
#pragma once

#include "composer/composer.h"
#include "composer/romajitable.h"

#include <QList>

namespace pelisato {

// What F6 to F10 make of source: hiragana (F6), katakana (F7) or half-width katakana (F8), the
// letters typed as letters read through table as romaji; or the keys typed in full (F9) or half
// (F10) width, in the case form cycle counts (as typed, lower, upper, capitalised, forms equal
// to an earlier one left out).
QList<Composer::Element> functionConversion(const QList<Composer::Element> &source, int functionKey,
                                            int cycle, const RomajiTable &table);

// Presses of F6 to F10 in a row: the key pressed last, how often in a row, and what the first
// press of the row acted on, so that every press converts that and not the previous result.
class FunctionKeyCycle final
{
public:
    // Counts a press of functionKey acting on current; a row's first press keeps current as its
    // source, a different key of the row starts its count again.
    void press(int functionKey, const QList<Composer::Element> &current);

    // Ends the row (any other key, a commit): the next press starts a new one.
    void reset() { lastKey_ = 0; }

    // The source as the last press converts it.
    QList<Composer::Element> converted(const RomajiTable &table) const
    {
        return functionConversion(source_, lastKey_, count_, table);
    }

private:
    int lastKey_ = 0; // F6..F10 pressed last, 0 when no row is under way
    int count_ = 0;   // presses of that key in a row, minus one
    QList<Composer::Element> source_;
};

} // namespace pelisato
