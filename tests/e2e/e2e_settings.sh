#!/bin/bash
# The settings keys for real: a right click on "ﾕｰｻﾞ定義" offers the dictionary and writes the
# chosen entry; a left click on "www" opens the browser settings window, whose name box is
# saved to "Browse.ini" when it closes; a right click on "www" launches the chosen entry through
# the companion, which receives the whole text as one argument. The program runs from a folder
# of its own, so its settings files live there; the companion is a stand-in that records its
# arguments.
# Usage: e2e_settings.sh PROGRAM
source "$(dirname "$0")/lib.sh"

program=${1:?usage: e2e_settings.sh PROGRAM}
e2e_require xclip iconv

app=$E2E_DIR/app
mkdir -p "$app"
cp "$program" "$app/pelisato"
cat >"$app/pelisato-help" <<'HELP'
#!/bin/sh
# Stand-in companion: records how many arguments it got and the first one.
printf '%s' "$#" >"$(dirname "$0")/companion.argc"
printf '%s' "$1" >"$(dirname "$0")/companion.arg"
HELP
chmod +x "$app/pelisato-help"
printf 'いろは\r\nお元気で' | iconv -f UTF-8 -t CP932 >"$app/UserDic.ini"

e2e_start_x
e2e_start_bus
e2e_start_app "$app/pelisato"
e2e_focus

www_key() { e2e_click 16 360 "${1:-1}"; }
userdef_key() { e2e_click 48 360 "${1:-1}"; }
enter_key() { e2e_click 344 360; }

# e2e_popup_item N: clicks item N (from 0) of the open option popup, found through the
# accessibility tree.
# Prints the X id of the open popup menu: the program's visible window other than its main one.
popup_window() {
    local w
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        [[ $w != "$E2E_WINDOW" && $(xdotool getwindowname "$w" 2>/dev/null) == pelisato ]] &&
            echo "$w" && return
    done
}
popup_open() { [[ -n $(popup_window) ]]; }
popup_closed() { [[ -z $(popup_window) ]]; }

# popup_item I N: clicks item I (from 0) of the open popup menu of N items of one height.
popup_item() {
    local menu x y w h
    e2e_wait_until "the popup menu" popup_open
    menu=$(popup_window)
    eval "$(xwininfo -id "$menu" | awk '/Absolute upper-left X/ {print "x=" $4}
        /Absolute upper-left Y/ {print "y=" $4} /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
    local cx=$((x + w / 2)) cy=$((y + h * (2 * $1 + 1) / (2 * $2)))
    timeout 10 xdotool mousemove "$cx" "$cy" || e2e_fail "could not move to the popup item"
    e2e_wait_until "the pointer on the popup item" e2e_pointer_at "$cx" "$cy"
    timeout 10 xdotool click 1 || e2e_fail "could not click the popup item"
    e2e_wait_until "the popup to close" popup_closed
}

# 1. A right click on "ﾕｰｻﾞ定義" offers the two entries; the second one is written.
userdef_key 3
popup_item 1 2
enter_key
e2e_expect_text お元気で "right click on ﾕｰｻﾞ定義, second entry"
e2e_clear_text

# 2. A left click on "www" opens the browser settings window; a name and an address typed into
# the placeholder row are in "Browse.ini" once the window closes.
www_key
e2e_wait_until "the browser settings window" xdotool search --onlyvisible --name '^ブラウザ起動設定$'
dialog=$(xdotool search --onlyvisible --name '^ブラウザ起動設定$' | head -n1)
xdotool windowfocus --sync "$dialog" || e2e_fail "could not focus the browser settings window"
timeout 10 xdotool mousemove --window "$dialog" 176 10 click 1 # txtName
e2e_key ctrl+a
e2e_type Web
timeout 10 xdotool mousemove --window "$dialog" 352 10 click 1 # txtURL
e2e_type 'https://example.org/?q='
e2e_key Escape
e2e_wait_until "the browser settings window to close" \
    bash -c "! xdotool search --onlyvisible --name '^ブラウザ起動設定\$' | grep -q ."
expected=$(printf 'Web\035https://example.org/?q=\035\r\n' | od -An -tx1)
got=$(od -An -tx1 "$app/Browse.ini")
[[ $got == "$expected" ]] || e2e_fail "Browse.ini holds$got, expected$expected"
e2e_log "ok: the typed entry is saved in Browse.ini"

# 3. A right click on "www" launches the entry: the companion gets the address with the whole
# text appended as its one argument, shell characters and a line break included, and runs none.
text="; touch $app/pwned \"'\$(touch $app/pwned)\`touch $app/pwned\`
second line"
printf '%s' "$text" | xclip -selection clipboard -i
e2e_focus
e2e_key ctrl+v
www_key 3
popup_item 0 1
e2e_wait_until "the companion to run" test -s "$app/companion.argc"
[[ $(cat "$app/companion.argc") == 1 ]] || e2e_fail "the companion got $(cat "$app/companion.argc") arguments"
expected=$(printf 'https://example.org/?q=%s\035' "$text" | od -An -tx1)
got=$(od -An -tx1 "$app/companion.arg")
[[ $got == "$expected" ]] || e2e_fail "the companion got$got, expected$expected"
[[ ! -e $app/pwned ]] || e2e_fail "a shell ran part of the text"
e2e_log "ok: the companion got the entry and the whole text as one argument"
