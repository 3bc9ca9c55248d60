// SPDX-License-Identifier: MIT
#include "core/windowlayout.h"

namespace pelisato {

using namespace Qt::StringLiterals;

namespace {

constexpr int key = 480; // the side of a key in twips

KeyPlace grid(KeyArray array, int index, const QString &panel, int left, int top, int width = key,
              int height = key)
{
    return {{array, index}, {panel, left, top, width, height}};
}

} // namespace

QList<std::pair<QString, ControlPlace>> windowPanels()
{
    return {
        {u"txtText"_s, {{}, 0, 0, 5880, 1920}},
        {u"picKeyKind"_s, {{}, 6000, 0, 1920, 1920}},
        {u"picBrace"_s, {{}, 0, 2040, 960, 2400}},
        {u"picKeyboard"_s, {{}, 1080, 2040, 4800, 2400}},
        {u"picNumPad"_s, {{}, 6000, 2640, 1920, 2400}},
        {u"picExKey"_s, {{}, 0, 4560, 960, 480}},
        {u"picSign"_s, {{}, 1080, 4560, 4800, 480}},
    };
}

QList<KeyPlace> windowKeys()
{
    QList<KeyPlace> keys;
    const QString window;

    // The 50-key grid, row by row.
    for (int i = 0; i < 50; ++i)
        keys.append(grid(KeyArray::Key, i, u"picKeyboard"_s, key * (i % 10), key * (i / 10)));

    // Kind buttons, 960 x 480 each: kind, left, top.
    // clang-format off
    const int kinds[][3] = {
        {4, 0, 0}, {11, 960, 0}, {5, 0, 480}, {6, 960, 480},
        {7, 0, 960}, {8, 960, 960}, {10, 0, 1440}, {9, 960, 1440},
    };
    // clang-format on
    for (const auto &[kind, left, top] : kinds)
        keys.append(grid(KeyArray::KeyKind, kind, u"picKeyKind"_s, left, top, 960, key));

    // Brackets: two columns, five rows.
    const int braces[] = {1040, 1041, 1162, 1163, 1060, 1062, 1123, 1125, 1039, 1034};
    for (int i = 0; i < 10; ++i)
        keys.append(grid(KeyArray::Key, braces[i], u"picBrace"_s, key * (i % 2), key * (i / 2)));

    // Signs: one row.
    const int signs[] = {1164, 1161, 1033, 1063, 1038, 1064, 1036, 1092, 1059, 1058};
    for (int i = 0; i < 10; ++i)
        keys.append(grid(KeyArray::Key, signs[i], u"picSign"_s, key * i, 0));

    // Number pad: four columns, five rows.
    // clang-format off
    const int numPad[] = {
        1094, 1047, 1042, 1045,
        1055, 1056, 1057, 1043,
        1052, 1053, 1054, 1061,
        1049, 1050, 1051, 1037,
        1048, 1044, 1046, 1035,
    };
    // clang-format on
    for (int i = 0; i < 20; ++i)
        keys.append(grid(KeyArray::Key, numPad[i], u"picNumPad"_s, key * (i % 4), key * (i / 4)));

    keys.append(grid(KeyArray::ExKey, 0, u"picExKey"_s, 0, 0));
    keys.append(grid(KeyArray::ExKey, 1, u"picExKey"_s, key, 0));

    // Keys directly on the window.
    keys.append(grid(KeyArray::Key, 1008, window, 6000, 2040, 960, key));
    keys.append(grid(KeyArray::Key, 1127, window, 6960, 2040, 960, key));
    keys.append(grid(KeyArray::Www, 0, window, 0, 5160));
    keys.append(grid(KeyArray::UserDef, 0, window, 480, 5160));
    keys.append(grid(KeyArray::Key, 1032, window, 1080, 5160, 3360, key));
    keys.append(grid(KeyArray::Key, 1013, window, 4440, 5160, 1440, key));
    keys.append(grid(KeyArray::Key, 193, window, 6000, 5160));
    keys.append(grid(KeyArray::Key, 192, window, 6480, 5160));
    keys.append(grid(KeyArray::Key, 194, window, 6960, 5160));
    keys.append(grid(KeyArray::Key, 195, window, 7440, 5160));
    return keys;
}

} // namespace pelisato
