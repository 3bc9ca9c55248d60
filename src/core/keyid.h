// SPDX-License-Identifier: MIT
#pragma once

#include <QHashFunctions>

namespace pelisato {

// The control arrays of the keyboard window that hold key buttons.
enum class KeyArray { Key, KeyKind, ExKey, Www, UserDef };

// One key button: its array and its index in that array (0 for the two single buttons).
struct KeyId
{
    KeyArray array = KeyArray::Key;
    int index = 0;

    bool operator==(const KeyId &) const = default;
    auto operator<=>(const KeyId &) const = default;
};

inline size_t qHash(const KeyId &id, size_t seed = 0)
{
    return qHashMulti(seed, int(id.array), id.index);
}

} // namespace pelisato
