#!/usr/bin/env bash
# Lists the C++ files that clang-format would change; exits 1 when there is one.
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
exit $status
