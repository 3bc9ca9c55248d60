// SPDX-License-Identifier: MIT
#pragma once

#include "core/inputmode.h"

#include <QList>
#include <QString>

namespace pelisato {

// The key kinds: which face set the 50-key grid shows. The number is the index of the kind's
// button; the kinds of the five input modes share the mode's number.
enum KeyKind : int {
    Hiragana = int(InputMode::Hiragana),
    Katakana = int(InputMode::Katakana),
    HalfKatakana = int(InputMode::HalfKatakana),
    FullLatin = int(InputMode::FullAlphanumeric),
    HalfLatin = int(InputMode::HalfAlphanumeric),
    SymbolBoard = 9,
    PhonePads = 10,
    KeyboardLike = 11,
};
inline constexpr int firstKeyKind = Hiragana;
inline constexpr int lastKeyKind = KeyboardLike;
inline constexpr int gridKeyCount = 50;

// Face of a kind's button ("かな", "カナ", ...).
QString kindButtonFace(int kind);

// Tag of a kind's button: the input mode of the kind, as text ("4" for kinds 9 to 11).
QString kindButtonTag(int kind);

// The layout string of a kind (kinds 4 to 8, 10 and 11): one face per grid position. The
// symbol board's string comes from the symbol catalogue.
QString layoutString(int kind);

// Face and Tag of one grid key.
struct GridFace
{
    QString face;
    QString tag;
};

// The 50 grid faces and Tags of a kind, relabelled from its layout string.
QList<GridFace> gridFaces(int kind, const QString &layout);

// The face of the size key for a kind: "大" on the Latin and keyboard-like boards, else "小".
QString sizeKeyFace(int kind);

} // namespace pelisato
