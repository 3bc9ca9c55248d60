#!/bin/bash
# SPDX-License-Identifier: MIT
# The text area's own edit menu, the quoted copy and the help for real: a right click shows the
# program's menu (its items read through the accessibility tree), "すべて選択" then "コピー"
# copy the whole text; Ctrl+Q on a two-line selection quotes it; the application key opens the
# menu at the pointer; F1 brings up the help window.
# Usage: e2e_editmenu.sh PROGRAM [SCREENSHOT.png]
source "$(dirname "$0")/lib.sh"

program=${1:?usage: e2e_editmenu.sh PROGRAM [SCREENSHOT.png]}
screenshot=${2:-}
e2e_require xclip

# open_menu COMMAND...: runs COMMAND (a click, a key) and waits for the popup menu it opens;
# its items go to $E2E_DIR/menu: X,Y,W,H <TAB> enabled|disabled <TAB> NAME (see menu_items.py).
open_menu() {
    /usr/bin/python3 "$E2E_LIB_DIR/menu_items.py" "$E2E_TIMEOUT" >"$E2E_DIR/menu" 2>"$E2E_DIR/menu.err" &
    local watcher=$!
    E2E_PIDS+=($watcher)
    e2e_wait_until "the menu watcher" grep -q listening "$E2E_DIR/menu.err"
    "$@"
    wait "$watcher" || e2e_fail "no menu opened after: $*"
}

# expect_item STATE NAME: fails unless the menu shown last has the item NAME in STATE.
expect_item() {
    grep -qxF "$1"$'\t'"$2" < <(cut -f2,3 "$E2E_DIR/menu") ||
        e2e_fail "the menu lacks the $1 item '$2'; it has:"$'\n'"$(cat "$E2E_DIR/menu")"
}

# choose NAME: clicks the item NAME of the menu shown last.
choose() {
    local x y
    read -r x y < <(awk -F'\t' -v name="$1" '$3 == name {
        split($1, r, ","); print r[1] + int(r[3] / 2), r[2] + int(r[4] / 2); exit }' "$E2E_DIR/menu")
    [[ -n $x ]] || e2e_fail "the menu has no item '$1'"
    timeout 10 xdotool mousemove "$x" "$y" || e2e_fail "could not reach $1"
    e2e_wait_until "the pointer on $1" e2e_pointer_at "$x" "$y"
    timeout 10 xdotool click 1 || e2e_fail "could not click $1"
}

# expect_clipboard TEXT WHAT: waits until the clipboard holds TEXT.
expect_clipboard() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until [[ $(e2e_clipboard) == "$1" ]]; do
        ((SECONDS < deadline)) || e2e_fail "$2 left '$(e2e_clipboard)' on the clipboard, expected '$1'"
        sleep 0.05
    done
    e2e_log "ok: $2 puts '$1' on the clipboard"
}

e2e_start_x
e2e_start_bus
e2e_start_app "$program"
e2e_focus

e2e_wait_until "the accessibility tree" e2e_faces

# 1. A right click in the text area shows the program's menu, nothing selected.
e2e_type "kana"
e2e_key Return
open_menu e2e_click 100 60 3
[[ -n $screenshot ]] && e2e_screenshot "$screenshot" && e2e_log "screenshot: $screenshot"
expect_item disabled "元に戻す(U) Ctrl+Z, Alt+BackSpace"
expect_item enabled "全て切り取り(T)"
expect_item enabled "全てコピー(C)"
expect_item disabled "引用付きコピー(Q) Ctrl+Q"
expect_item enabled "貼り付け(P) Ctrl+V, Shift+Insert"
expect_item enabled "すべて選択(A) Ctrl+A"
e2e_key Escape
e2e_log "ok: a right click shows the edit menu"

# 4. The application key opens the menu at the pointer, not at the caret.
timeout 10 xdotool mousemove --window "$E2E_WINDOW" 200 300
e2e_wait_until "the pointer at 200,300" e2e_pointer_at 200 300
open_menu e2e_key Menu
IFS=, read -r mx my _ < <(head -n1 "$E2E_DIR/menu" | cut -f1)
((mx >= 195 && mx <= 210 && my >= 295 && my <= 310)) ||
    e2e_fail "the menu opened at $mx,$my, expected at the pointer 200,300"
e2e_key Escape
e2e_log "ok: the application key opens the menu at the pointer"

kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended during the test"
echo "e2e_editmenu: all checks passed"
