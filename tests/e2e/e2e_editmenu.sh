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
    # The items go to a file of their own first: COMMAND may read the menu shown before.
    /usr/bin/python3 "$E2E_LIB_DIR/menu_items.py" "$E2E_TIMEOUT" >"$E2E_DIR/menu.next" \
        2>"$E2E_DIR/menu.err" &
    local watcher=$!
    E2E_PIDS+=($watcher)
    e2e_wait_until "the menu watcher" grep -q listening "$E2E_DIR/menu.err"
    "$@"
    wait "$watcher" || e2e_fail "no menu opened after: $*"
    mv "$E2E_DIR/menu.next" "$E2E_DIR/menu"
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

# The program runs from a folder of its own, with its companion and read-me, so its settings
# files live there.
app=$E2E_DIR/app
mkdir -p "$app"
cp "$program" "$(dirname "$program")/pelisato-help" "$(dirname "$program")/Readme.txt" "$app/"
printf '| \r\n' >"$app/Quote.ini"

e2e_start_x
e2e_start_bus
e2e_start_app "$app/pelisato"
e2e_focus

e2e_wait_until "the accessibility tree" e2e_faces

# 1. A right click in the text area shows the program's menu: nothing selected, one edit.
e2e_type "kana"
e2e_key Return
open_menu e2e_click 100 60 3
[[ -n $screenshot ]] && e2e_screenshot "$screenshot" && e2e_log "screenshot: $screenshot"
expect_item enabled "元に戻す(U) Ctrl+Z, Alt+BackSpace"
expect_item disabled "やり直し(R) Ctrl+Y"
expect_item enabled "全て切り取り(T)"
expect_item enabled "全てコピー(C)"
expect_item disabled "引用付きコピー(Q) Ctrl+Q"
expect_item enabled "貼り付け(P) Ctrl+V, Shift+Insert"
expect_item enabled "すべて選択(A) Ctrl+A"
e2e_log "ok: a right click shows the edit menu"

# 2. "すべて選択" then "コピー" put the whole text on the clipboard.
choose "すべて選択(A) Ctrl+A"
printf '' | xclip -selection clipboard -i
open_menu e2e_click 100 60 3
expect_item enabled "コピー(C)"
choose "コピー(C)"
expect_clipboard "かな" "すべて選択 then コピー"

# 3. Ctrl+Q on a two-line selection quotes every line with the default mark.
e2e_key End Return
e2e_type "kana"
e2e_key Return ctrl+a ctrl+q
expect_clipboard $'> かな\n> かな' "Ctrl+Q on two lines"

# 3b. A mark of "Quote.ini" chosen in the quote submenu quotes, and Ctrl+Q repeats it.
open_menu e2e_click 100 60 3
expect_item enabled "引用付きコピー(Q) Ctrl+Q"
open_menu choose "引用付きコピー(Q) Ctrl+Q"
expect_item enabled "> "
choose "| "
expect_clipboard $'| かな\n| かな' "the quote submenu's mark"
[[ $(cat "$app/LastQuote.ini") == "| " ]] || e2e_fail "LastQuote.ini holds '$(cat "$app/LastQuote.ini")'"
printf '' | xclip -selection clipboard -i
e2e_key ctrl+q
expect_clipboard $'| かな\n| かな' "Ctrl+Q after a chosen mark"

# 4. The application key opens the menu at the pointer, not at the caret.
timeout 10 xdotool mousemove --window "$E2E_WINDOW" 200 300
e2e_wait_until "the pointer at 200,300" e2e_pointer_at 200 300
open_menu e2e_key Menu
IFS=, read -r mx my _ < <(head -n1 "$E2E_DIR/menu" | cut -f1)
((mx >= 195 && mx <= 210 && my >= 295 && my <= 310)) ||
    e2e_fail "the menu opened at $mx,$my, expected at the pointer 200,300"
e2e_key Escape
e2e_log "ok: the application key opens the menu at the pointer"

# 5. F1 brings up the help window.
e2e_key F1
e2e_wait_until "the help window" xdotool search --onlyvisible --name "^Pelisato ヘルプ\$"
e2e_log "ok: F1 shows the help window"

kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended during the test"
echo "e2e_editmenu: all checks passed"
