#!/bin/bash
# SPDX-License-Identifier: MIT
# The program on a system without glibc's code page 932 converter (its gconv folder hidden in a
# mount namespace of the program's own): the window starts with every face, including the
# double-byte arrows, and says that the keys cannot type when the first key tries, once.
# Usage: e2e_withoutcp932.sh PROGRAM
source "$(dirname "$0")/lib.sh"

program=${1:?usage: e2e_withoutcp932.sh PROGRAM}

e2e_require unshare mount
converter=$(find /usr/lib -path '*/gconv/CP932.so' -print -quit)
[[ -n $converter ]] || e2e_fail "no CP932.so under /usr/lib to hide"
if ! unshare -m true 2>/dev/null; then
    echo "e2e: SKIP: no mount namespace for this user" >&2
    exit 77
fi
mkdir "$E2E_DIR/no-gconv"
cat >"$E2E_DIR/pelisato-without-cp932" <<END
#!/bin/bash
exec unshare -m bash -c 'mount --bind "\$0" "\$1" && shift && exec "\$@"' \\
    "$E2E_DIR/no-gconv" "$(dirname "$converter")" "$program" "\$@"
END
chmod +x "$E2E_DIR/pelisato-without-cp932"

e2e_start_x
e2e_start_bus
e2e_start_app "$E2E_DIR/pelisato-without-cp932"

# The warning and the window share the title.
windows() { xdotool search --onlyvisible --name '^Pelisato$' | wc -l; }
two_windows() { [[ $(windows) == 2 ]]; }

e2e_expect_face 360 136 "あ" # btnKey(9)
e2e_expect_face 496 344 "↓" # btnKey(195), a double-byte code
sleep 1
[[ $(windows) == 1 ]] || e2e_fail "a warning came up before any key was pressed"
e2e_log "ok: the window started with its faces and no warning"

e2e_click_grid 9 # あ
e2e_wait_until "the warning that the keys cannot type" two_windows
e2e_click_grid 8
sleep 1
[[ $(windows) == 2 ]] || e2e_fail "a second key brought a second warning"
e2e_app_ended && e2e_fail "the program ended"
e2e_log "ok: the first key said once that the keys cannot type"
echo "e2e_withoutcp932: all checks passed"
