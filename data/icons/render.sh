#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the PNG icons from data/pelisato.svg again (needs rsvg-convert, Debian librsvg2-bin).
# Run after changing the SVG and commit the PNGs with it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 32 48; do
    rsvg-convert -w "$size" -h "$size" "$here/../pelisato.svg" -o "$here/pelisato-$size.png"
done
