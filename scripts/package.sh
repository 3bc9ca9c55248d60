#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package into build-deb/: the binary package with its debug symbols and the
# source package, from the files of the checkout as they are now, and checks them with lintian
# (any error or warning fails). Runs without root once scripts/setup.sh has what it needs.
# The compiler goes through ccache, so a second build takes a fraction of the first.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
out=$top/build-deb
started=$SECONDS

# The version lives in CMakeLists.txt; the package's changelog must have caught up with it.
"$top/scripts/check-versions.sh"
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)

# A copy of the tracked and new files (of everything but the build folders outside a git
# checkout): nothing of an earlier build goes into the package.
source=$out/pelisato-$version
rm -rf "$out"
mkdir -p "$source"
cd "$top"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        xargs -0 cp -P --parents -t "$source"
else
    tar --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$source"
fi

# debhelper points HOME at a scratch folder, so ccache is told where its cache is. The copy
# always lies at the same path, which keeps the compiler's command lines and the cache keys
# the same from one run to the next.
if command -v ccache >/dev/null; then
    export CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
    export CCACHE_BASEDIR=$source CCACHE_NOHASHDIR=true PATH=/usr/lib/ccache:$PATH
fi
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
echo "building the package of pelisato $version in $out (log: $out/build.log)"
if ! (cd "$source" && dpkg-buildpackage -us -uc) >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log" >&2
    echo "dpkg-buildpackage failed; the whole log is $out/build.log" >&2
    exit 1
fi

changes=$out/pelisato_${version}_$(dpkg --print-architecture).changes
lintian --fail-on error,warning "$changes"
echo "lintian: no errors, no warnings"
ls "$out"/*.deb
echo "package.sh took $((SECONDS - started)) s"
