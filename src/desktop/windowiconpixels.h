// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <span>

namespace pelisato {

// One size of the window icon as pixels.
struct WindowIconPixels
{
    int size;            // width and height
    const quint32 *argb; // size × size words, row by row, as QImage::Format_ARGB32_Premultiplied
};

// The window icon at each of its sizes: generated at build time from its PNGs
// (tools/iconpixels), so that showing it decodes no image.
std::span<const WindowIconPixels> windowIconPixels();

} // namespace pelisato
