#!/bin/bash
# SPDX-License-Identifier: MIT
# The phone pads for real: multi-tap and pager sequences clicked with the mouse on the "携帯"
# board, each committed with the ○ key, the text area read back through the accessibility tree.
# Usage: e2e_phonepad.sh PROGRAM
source "$(dirname "$0")/lib.sh"

program=${1:?usage: e2e_phonepad.sh PROGRAM}

e2e_start_x
e2e_start_bus
e2e_start_app "$program"
e2e_focus

# The phone-pad keys by Tag: the multi-tap pad in columns 1-3, the pager pad in columns 6-8.
declare -A pad=(
    [K○]=2 [K→]=3
    [Kあ]=11 [Kか]=12 [Kさ]=13 [Kた]=21 [Kな]=22 [Kは]=23 [Kや]=32 [K＊]=41 [Kわ]=42 [K＃]=43
    [Pあ]=16 [Pか]=17 [Pさ]=18 [Pた]=26 [Pな]=27 [Pは]=28 [Pや]=37 [P＊]=46 [Pわ]=47 [P＃]=48
)

# Prints the text of the text area.
text_area() {
    /usr/bin/python3 - "$(e2e_window_title)" <<'PY'
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def walk(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from walk(child)


desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    for window in walk(app) if app is not None else []:
        if window.get_name() != sys.argv[1]:
            continue
        for node in walk(window):
            if node.get_role_name() == "text":
                print(Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node)), end="")
                sys.exit(0)
sys.exit(1)
PY
}

# expect_text TEXT: waits until the text area holds TEXT.
expect_text() {
    local want=$1 seen=""
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until seen=$(text_area 2>/dev/null) && [[ $seen == "$want" ]]; do
        ((SECONDS < deadline)) || e2e_fail "the text area holds '$seen', expected '$want'"
        sleep 0.1
    done
    e2e_log "ok: the text area holds '$want'"
}

# sequence EXPECTED KEY...: clicks the keys (Tags of the pads, or NUM2 for the number-pad key
# "２"), then ○ to commit, and expects the text area to have gained EXPECTED.
committed=""
sequence() {
    local want=$1 key
    shift
    for key in "$@" K○; do
        if [[ $key == NUM2 ]]; then
            e2e_click $numpad2
        else
            [[ -n ${pad[$key]:-} ]] || e2e_fail "no pad key $key"
            e2e_click_grid "${pad[$key]}"
        fi
        # Two clicks on one key in quick succession would make a double click.
        sleep 0.5
    done
    committed+=$want
    expect_text "$committed"
}

e2e_click 432 112 # btnKeyKind(10) at 400,96
e2e_expect_face 72 136 'ｹｰ ﾀｲ'

# The number-pad key "２" (btnKey(1050)), found by its face: the middle of its rectangle.
numpad2=$(e2e_faces 2>/dev/null |
    awk -F'\t' '$4 == "２" {split($2, r, ","); print r[1] + int(r[3] / 2), r[2] + int(r[4] / 2); exit}' ||
    true)
[[ -n $numpad2 ]] || e2e_fail "no number-pad key ２"

sequence "く" Kか Kか Kか
sequence "か" Kか Kか Kか Kか Kか Kか     # wraps after こ
sequence "かか" Kか K→ Kか
sequence "き" Kか Kか Kか K＃
sequence "ぉ" Kあ K＃
sequence "が" Kか K＊
sequence "き" Pか Pか
sequence "き２" Pか Pか Pか
sequence "が" Kか Pわ Pた
sequence "　" Pや Pや
sequence "ａ" Pあ Pは
sequence "２２" NUM2 Pか

kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended during the test"
echo "e2e_phonepad: all checks passed"
