#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lists the C++ files that clang-format would change and the source files without the licence
# line (scripts/check-spdx.sh); exits 1 when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format is not installed" >&2; exit 0; }
status=0
for file in $(git ls-files '*.cpp' '*.h'); do
    if ! clang-format --style=file "$file" | cmp -s "$file" -; then
        echo "not formatted: $file"
        status=1
    fi
done
scripts/check-spdx.sh || status=1
exit $status
