// SPDX-License-Identifier: MIT
#pragma once

#include "core/keyid.h"

#include <QList>
#include <QString>

namespace pelisato {

// Where a control of the keyboard window sits, in twips (15 twips are one pixel), relative to
// its panel ("" for the window itself).
struct ControlPlace
{
    QString panel;
    int left;
    int top;
    int width;
    int height;
};

// A key button with its place.
struct KeyPlace
{
    KeyId id;
    ControlPlace place;
};

// The window's client area in twips.
inline constexpr int windowWidthTwips = 7920;
inline constexpr int windowHeightTwips = 5640;
inline constexpr int twipsPerPixel = 15;

// The text area and the panels, by name, with their places on the window.
QList<std::pair<QString, ControlPlace>> windowPanels();

// Every key button of the window, in the order the window lists its controls.
QList<KeyPlace> windowKeys();

} // namespace pelisato
