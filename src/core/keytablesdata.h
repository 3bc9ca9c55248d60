// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyregistry.h"

#include <cstddef>
#include <cstdint>

namespace pelisato {

// The key tables as plain constant data, so that the program need not register them at every
// start: the build writes out what Keyboard::buildKeyTables() registers (the tool
// keytables_source, tools/keytablessource.cpp), and the program's registry reads that data in
// place (builtInKeyTables()).

// A text: units [offset, offset + length) of KeyTablesData::units.
struct KeyTextSpan
{
    uint32_t offset;
    uint32_t length;
};

// An entry; its cycle list, then its variant list, are items from firstItem on.
struct KeyEntryData
{
    bool asText;
    KeyTextSpan strokes;
    uint32_t firstItem;
    uint32_t cycleCount;
    uint32_t variantCount;
};

// A registered text's packed code key and its entry's position.
struct CodeKeyData
{
    KeyTextSpan key;
    uint32_t entry;
};

// A fixed key's tag and face (fixedKeyFace()), by the key's index.
struct FixedFaceData
{
    uint32_t index;
    KeyTextSpan tag;
    KeyTextSpan face;
};

struct KeyTablesData
{
    const char16_t *units;
    const KeyTextSpan *items;
    const KeyEntryData *entries;
    size_t entryCount;
    const CodeKeyData *codeKeys;
    size_t codeKeyCount;
    const FixedFaceData *fixedFaces; // in index order
    size_t fixedFaceCount;
};

// The key tables written out by the build (the generated builtinkeytables.cpp).
KeyRegistry builtInKeyTables();

} // namespace pelisato
