// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyentry.h"

#include <QList>
#include <QString>

namespace pelisato {

class KeyRegistry;

// One cell of the stroke table: a display text and the keys that type it.
struct StrokeCell
{
    QString text;
    StrokeString strokes;
};

// The 272 cells of the stroke table, row by row and left to right.
QList<StrokeCell> strokeTable();

// Registers every cell of the stroke table, then the ideographic space, "TAB" and "CAP".
void registerStrokeTable(KeyRegistry &registry);

// A stroke string from a blank-separated key list: a letter or digit is its own key, any
// other key is written as 0xNN ("0x10 0xDE" is Shift and the caret key).
StrokeString parseKeys(const char *keys);

// The stroke-string character of one virtual-key code (0 to 255).
QChar strokeChar(int virtualKey);

// The virtual-key code of one stroke-string character, or -1 for a character that is not one
// byte in code page 932.
int virtualKeyOf(QChar stroke);

} // namespace pelisato
