// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyentry.h"
#include "core/keyregistry.h"
#include "symbols/symbolcatalogue.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

namespace pelisato {

// Everything the keyboard window owns besides its controls. The tables are filled once at
// start-up and only read afterwards; the rest is written by the event handlers.
struct WindowState
{
    // Tables.
    KeyRegistry keys;                          // KeyTable and KeyIndex
    QString ProgramFolder;                     // ends in exactly one separator
    pelisato::SymbolCatalogue SymbolCatalogue; // head symbol to its group
    QMap<int, QString> LayoutTable;            // key kind to its layout string

    // What the current key press or option choice produces (a copy, never a reference).
    KeyEntry PickedEntry;
    int ChosenMenuIndex = 0;

    // State owned by single handlers.
    int HighlightedKey = 0;
    int PressedKind = 0;       // 0 before the first kind is selected
    QString LastKeyStamp;      // index and face of the last pressed grid key
    bool SameKeyAgain = false; // the last press hit the same key with the same face again
    bool TapComplete = false;  // the last tap finished a character
};

} // namespace pelisato
