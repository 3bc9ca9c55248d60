#!/bin/bash
# SPDX-License-Identifier: MIT
# Sending the written text to the window used before, under a window manager (openbox): a target
# xterm is clicked, then the keyboard; Japanese is typed and converted; Ctrl+Enter types it into
# the xterm, which writes what it receives to a file. The keyboard map is the same before and
# after, the text area is empty, and Ctrl+Z brings the text back. Then the 確定／改行 key's option
# menu sends a second text the same way, a long text goes in batches, and a Qt text box receives
# a text too.
# Usage: e2e_send.sh PROGRAM QT_TARGET
source "$(dirname "$0")/lib.sh"

program=${1:?usage: e2e_send.sh PROGRAM QT_TARGET}
qt_target=${2:?usage: e2e_send.sh PROGRAM QT_TARGET}
e2e_require openbox xterm xmodmap xprop xclip

# With a window manager the windows are framed and placed: the pointer is checked against the
# window's place on the screen.
e2e_pointer_at() {
    local X Y SCREEN WINDOW left top
    read -r left top < <(xwininfo -id "$E2E_WINDOW" |
        awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} END {print x, y}')
    eval "$(xdotool getmouselocation --shell)"
    ((X == left + $1 && Y == top + $2))
}

# active_window: prints the window manager's active window, in decimal.
active_window() {
    local id
    id=$(xprop -root -notype 32x ' $0\n' _NET_ACTIVE_WINDOW | awk '{print $2}')
    echo $((id))
}
export -f active_window

# wait_active ID: waits until window ID is the active one.
wait_active() { e2e_wait_until "window $1 to be active" bash -c "[[ \$(active_window) == $1 ]]"; }

# target_text: what the target has received so far.
target_text() { cat "$E2E_DIR/target.txt" 2>/dev/null || true; }

# expect_target TEXT: waits until the target has received exactly TEXT.
expect_target() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until [[ $(target_text) == "$1" ]]; do
        ((SECONDS < deadline)) || e2e_fail "the target received '$(target_text)', expected '$1'"
        sleep 0.05
    done
}

# expect_text_area_empty: select all and copy in the text area leave a marker on the clipboard.
expect_text_area_empty() {
    printf 'marker' | xclip -selection clipboard -i
    e2e_key ctrl+a ctrl+c
    sleep 0.5
    local got
    got=$(e2e_clipboard)
    [[ $got == marker || -z $got ]] || e2e_fail "the text area still holds '$got' after the send"
    e2e_log "ok: the text area is empty after the send"
}

e2e_start_x
e2e_start_bus
openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_until "openbox" bash -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"

# The target: an xterm whose shell copies every byte it receives to a file, unbuffered.
LC_ALL=C.UTF-8 xterm -u8 -geometry 40x5+500+500 -title SendTarget \
    -e sh -c "stty -icanon -echo; exec cat >> '$E2E_DIR/target.txt'" >"$E2E_DIR/xterm.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_until "the target window" xdotool search --onlyvisible --name '^SendTarget$'
target=$(xdotool search --onlyvisible --name '^SendTarget$' | head -n1)

e2e_start_app "$program"
keymap_before=$(xmodmap -pke)

# 1. The target is the window used before: click it, then the keyboard's text area.
timeout 10 xdotool mousemove --window "$target" 20 20 click 1 || e2e_fail "could not click the target"
wait_active "$target"
e2e_click 100 40
wait_active "$E2E_WINDOW"

# 2. Japanese, converted, then Ctrl+Enter: the send commits the conversion itself.
e2e_type "nihongowokaku"
e2e_key space
e2e_key ctrl+Return
e2e_wait_until "the target to receive the text" test -s "$E2E_DIR/target.txt"
sleep 0.3 # the rest of the text
sent=$(target_text)
case $sent in
    日本語を* ) ;;
    *) e2e_fail "the target received '$sent', expected a conversion of にほんごをかく" ;;
esac
[[ ${#sent} -ge 5 && $sent != *[a-z]* ]] || e2e_fail "the target received '$sent'"
e2e_log "ok: Ctrl+Enter typed '$sent' into the xterm"
[[ $(xmodmap -pke) == "$keymap_before" ]] || e2e_fail "the keyboard map changed"
e2e_log "ok: the keyboard map is restored"

# 3. The text area is empty; Ctrl+Z brings the sent text back.
e2e_click 100 40
wait_active "$E2E_WINDOW"
expect_text_area_empty
e2e_key ctrl+z
e2e_expect_text "$sent" "Ctrl+Z after the send"

# 4. The 確定／改行 key's option menu sends the text again, this time with a line break, so the
#    target sees it twice.
: >"$E2E_DIR/target.txt"
timeout 10 xdotool mousemove --window "$target" 20 20 click 1 || e2e_fail "could not click the target"
wait_active "$target"
e2e_click 100 40
wait_active "$E2E_WINDOW"
e2e_key End Return
e2e_type "kaku"
e2e_key Return
e2e_click 344 360 3 # the 確定／改行 key, 96x32 pixels at 296,344
e2e_wait_until "the option menu" bash -c "xdotool search --onlyvisible --pid $E2E_APP_PID | grep -vx $E2E_WINDOW"
read -r mx my < <(for id in $(xdotool search --onlyvisible --pid "$E2E_APP_PID"); do
    [[ $id == "$E2E_WINDOW" ]] && continue
    xwininfo -id "$id" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} END {print x, y}'
done | head -n1)
timeout 10 xdotool mousemove $((mx + 30)) $((my + 12)) click 1 || e2e_fail "could not choose the item"
expect_target "$sent"$'\n'"かく"
e2e_log "ok: the option menu item typed the text and its line break"
[[ $(xmodmap -pke) == "$keymap_before" ]] || e2e_fail "the keyboard map changed"

# 5. A text with more distinct characters than the server has spare keys goes in batches, in
#    order, and the map is restored after each.
long=$'いろはにほへとちりぬるを わかよたれそ ABC xyz 123!?\n漢字とカナ、ｶﾀｶﾅ。'
: >"$E2E_DIR/target.txt"
timeout 10 xdotool mousemove --window "$target" 20 20 click 1 || e2e_fail "could not click the target"
wait_active "$target"
e2e_click 100 40
wait_active "$E2E_WINDOW"
e2e_key ctrl+a BackSpace
printf '%s' "$long" | xclip -selection clipboard -i
e2e_key ctrl+v ctrl+Return
expect_target "$long"
e2e_log "ok: a long text arrived whole, in order"
[[ $(xmodmap -pke) == "$keymap_before" ]] || e2e_fail "the keyboard map changed"

# 6. A Qt text box as the target: it writes its text to a file of its own.
QT_QPA_PLATFORM=xcb "$qt_target" "$E2E_DIR/qt-target.txt" >"$E2E_DIR/qt-target.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_until "the Qt target" bash -c "xdotool search --onlyvisible --name '^SendTarget\$' | grep -vx $target"
qt_window=$(xdotool search --onlyvisible --name '^SendTarget$' | grep -vx "$target" | head -n1)
timeout 10 xdotool mousemove --window "$qt_window" 30 30 click 1 || e2e_fail "could not click the Qt target"
wait_active "$qt_window"
e2e_click 100 40
wait_active "$E2E_WINDOW"
e2e_key ctrl+a BackSpace
printf '%s' "$long" | xclip -selection clipboard -i
e2e_key ctrl+v ctrl+Return
deadline=$((SECONDS + E2E_TIMEOUT))
until [[ $(cat "$E2E_DIR/qt-target.txt" 2>/dev/null) == "$long" ]]; do
    ((SECONDS < deadline)) || e2e_fail "the Qt target received '$(cat "$E2E_DIR/qt-target.txt")'"
    sleep 0.05
done
e2e_log "ok: the Qt text box received the long text whole"
[[ $(xmodmap -pke) == "$keymap_before" ]] || e2e_fail "the keyboard map changed"

kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended during the test"
echo "e2e_send: all checks passed"
