#!/bin/bash
# SPDX-License-Identifier: MIT
# Clicking keys types: romaji keys, the voicing key, Space and Enter of the keyboard, the
# character-option menu of a kana key and of the symbol board. The text is read back through
# the clipboard (select all, copy).
# Usage: e2e_keys.sh PROGRAM
source "$(dirname "$0")/lib.sh"

program=${1:?usage: e2e_keys.sh PROGRAM}
e2e_require xclip

e2e_start_x
e2e_start_bus
e2e_start_app "$program"
e2e_focus

# Keys of the window, window-relative centres.
voicing_key() { e2e_click 16 320; }
space_key() { e2e_click 184 360; }
enter_key() { e2e_click 344 360; }
symbol_kind() { e2e_click 496 112; }
# Grid positions on the hiragana board.
ka=8 n=20 shi=17 ha=4

# 1. か ん し, the voicing key (し becomes じ), Space converts, Enter commits.
e2e_click_grid $ka
e2e_click_grid $n
e2e_click_grid $shi
voicing_key
space_key
enter_key
got=$(e2e_text)
case $got in
    漢字 | 感じ | 幹事 | 監事 | 完治 | 莞爾 | 寛治 | 換字 | 冠辞 | 官寺) e2e_log "ok: かんじ converted to $got" ;;
    *) e2e_fail "か ん し ﾞﾟ Space Enter gave '$got', expected a conversion of かんじ" ;;
esac
e2e_clear_text

# 2. A right click on か offers ヵ and が; the second item types が, the first ヵ.
e2e_click_grid $ka 3
e2e_key Down Down Return
enter_key
e2e_expect_text が "right click on か, second option"
e2e_clear_text
e2e_click_grid $ka 3
e2e_key Down Return
enter_key
e2e_expect_text ヵ "right click on か, first option"
e2e_clear_text

# 3. The voicing key turns は into ば, and again into ぱ.
e2e_click_grid $ha
voicing_key
enter_key
e2e_expect_text ば "は and the voicing key"
e2e_clear_text
e2e_click_grid $ha
voicing_key
voicing_key
enter_key
e2e_expect_text ぱ "は and the voicing key twice"
e2e_clear_text

# 4. Symbol board: a right click on 通貨 offers its group; its eleventh text "$(米ほか)" writes $.
symbol_kind
e2e_click_grid 27 3
e2e_key $(printf 'Down %.0s' {1..11}) Return
enter_key
e2e_expect_text '$' "right click on 通貨, \$(米ほか)"

kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended during the test"
echo "e2e_keys: all checks passed"
