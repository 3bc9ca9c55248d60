#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The version is set once, in CMakeLists.txt (it is what --version says); the files that repeat
# it must agree: the package's changelog, the newest release of the AppStream metainfo and the
# manual pages. Lists each that differs and exits 1.
set -uo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(Pelisato VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "no version in CMakeLists.txt" >&2; exit 1; }

status=0
# expect FILE FOUND: FOUND is the version that FILE gives.
expect() {
    if [ "$2" != "$version" ]; then
        echo "$1 gives version '$2', CMakeLists.txt $version" >&2
        status=1
    fi
}
expect debian/changelog "$(sed -n '1s/^pelisato (\([^)]*\)).*/\1/p' debian/changelog)"
metainfo=$(ls data/*.metainfo.xml)
expect "$metainfo" "$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)"
for page in data/*.1; do
    expect "$page" "$(sed -n 's/^\.TH .* "Pelisato \([^"]*\)".*/\1/p' "$page")"
done
exit $status
