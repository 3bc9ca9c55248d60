#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lists the source files whose first lines lack the licence line; exits 1 when there is one.
# check-spdx.sh --fix adds the line: as the first line, or after a "#!" line.
set -uo pipefail
cd "$(dirname "$0")/.."
line='SPDX-License-Identifier: MIT'
fix=0
[ "${1:-}" = --fix ] && fix=1

# The comment that carries the line, by how a file's name ends; nothing for files not checked.
comment_of() {
    case $1 in
    *.cpp | *.h | *.inc) echo '//' ;;
    *.sh | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt | .ci/run) echo '#' ;;
    esac
}

status=0
while IFS= read -r file; do
    comment=$(comment_of "$file")
    [ -n "$comment" ] || continue
    head -n 3 "$file" | grep -q "$line" && continue
    if [ $fix = 0 ]; then
        echo "no licence line: $file"
        status=1
    elif head -n 1 "$file" | grep -q '^#!'; then
        sed -i "1a $comment $line" "$file"
    else
        sed -i "1i $comment $line" "$file"
    fi
done < <(git ls-files)
exit $status
