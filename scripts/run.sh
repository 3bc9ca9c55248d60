#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up, builds and starts the keyboard.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" build
exec "$top/build/pelisato"
