#!/bin/bash
# SPDX-License-Identifier: MIT
# The keyboard as a screen reader sees it through AT-SPI: the window is a frame named after the
# program, keys are push buttons with a press action that types, kind buttons are checkable and
# checked while chosen, the text area reads its composition with the caret, and the candidate
# list reads as a list whose selected row is the candidate in the text.
# Usage: e2e_accessibility.sh PROGRAM
source "$(dirname "$0")/lib.sh"

program=${1:?usage: e2e_accessibility.sh PROGRAM}

e2e_start_x
e2e_start_bus
e2e_start_app "$program"

accessible() { /usr/bin/python3 "$E2E_LIB_DIR/accessible.py" "$@"; }

# expect WHAT PATTERN COMMAND...: waits until accessible.py COMMAND prints text matching PATTERN.
expect() {
    local what=$1 pattern=$2 got deadline=$((SECONDS + E2E_TIMEOUT))
    shift 2
    until got=$(accessible "$@" 2>"$E2E_DIR/accessible.log") && [[ $got == $pattern ]]; do
        ((SECONDS < deadline)) || e2e_fail "$what: got '$got' $(cat "$E2E_DIR/accessible.log")"
        sleep 0.1
    done
    e2e_log "ok: $what"
}
tab=$'\t'

expect "the window is a frame named Pelisato" "frame${tab}Pelisato" window
expect "a key is a push button with a press action" "push button${tab}Press${tab}*" key あ
expect "the chosen kind button is checked" "*${tab}*checked*" key かな
expect "another kind button is not" "push button${tab}Press${tab}enabled*" key カナ

accessible press カナ
expect "pressing a kind button checks it" "*${tab}*checked*" key カナ
expect "and the grid follows it" "push button${tab}*" key ア
expect "the kind before is no longer checked" "push button${tab}Press${tab}enabled*" key かな

accessible press 携帯
expect "a two-line face reads as one line" "push button${tab}*" key "ｹｰ ﾀｲ"

accessible press かな
accessible press あ
expect "a pressed key types into the composition, caret after it" "あ${tab}1" text
accessible press 確定／改行
accessible press か
accessible press み
expect "the composition follows the committed text" "あかみ${tab}3" text

accessible press 空白／変換
accessible press 空白／変換
rows=$(accessible candidates) || e2e_fail "no candidate list after two conversions"
selected=$(awk -F'\t' '$2 == "selected" {print $1}' <<<"$rows")
[[ $(wc -l <<<"$selected") == 1 && -n $selected ]] ||
    e2e_fail "the candidate list should have one selected row: $rows"
expect "the selected candidate is the one in the text" "あ${selected}${tab}*" text

e2e_app_ended && e2e_fail "the program ended during the test"
echo "e2e_accessibility: all checks passed"
