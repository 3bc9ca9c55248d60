#!/bin/bash
# SPDX-License-Identifier: MIT
# Conversion with the real Mozc: the program runs as an unprivileged user (Mozc refuses root)
# with a fresh HOME, so its helper starts a Mozc server of that profile; typed romaji are
# converted by Mozc (a sentence Anthy gets wrong), typed brackets stay brackets, a killed
# helper loses no text, and --version names Mozc. The server is stopped by its PID before the
# test ends.
# Usage: e2e_mozc.sh PROGRAM
source "$(dirname "$0")/lib.sh"

program=${1:?usage: e2e_mozc.sh PROGRAM}
e2e_require setpriv xclip
[[ -x /usr/bin/mozc_emacs_helper && -x /usr/lib/mozc/mozc_server ]] || {
    echo "e2e: SKIP: Mozc is not installed (mozc-server, emacs-mozc-bin)" >&2
    exit 77
}
user=nobody
group=$(id -gn "$user")
home=$E2E_DIR/mozc-home
mkdir -p "$home/.config"
chmod 755 "$E2E_DIR"
chown -R "$user:$group" "$home"
as_user() {
    setpriv --reuid="$user" --regid="$group" --clear-groups \
        env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY="${DISPLAY:-}" QT_QPA_PLATFORM=xcb "$@"
}
setpriv --reuid="$user" --regid="$group" --clear-groups test -x "$program" ||
    { echo "e2e: SKIP: $user cannot run $program" >&2; exit 77; }

# The running processes named NAME of this test's profile, found by their HOME (a stopped one
# that nobody reaps keeps no environment).
of_profile() {
    local pid
    for pid in $(pgrep -x -u "$user" "$1" || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "HOME=$home" && echo "$pid"
    done
    return 0
}
servers() { of_profile mozc_server; }
stop_servers() {
    local pid deadline=$((SECONDS + E2E_TIMEOUT))
    for pid in $(servers); do kill "$pid" 2>/dev/null || true; done
    while [[ -n $(servers) ]]; do
        ((SECONDS < deadline)) || e2e_fail "the Mozc server did not stop"
        sleep 0.05
    done
}
trap 'stop_servers; e2e_cleanup' EXIT

# The server's descriptors must not hold our pipe: --version's output goes to a file.
as_user "$program" --engine mozc --version >"$E2E_DIR/version" 2>&1 </dev/null
grep -q "^conversion: Mozc [0-9]" "$E2E_DIR/version" ||
    e2e_fail "--version names no Mozc: $(cat "$E2E_DIR/version")"
e2e_log "ok: --version says $(tail -n1 "$E2E_DIR/version")"

e2e_start_x
as_user "$program" --engine mozc >"$E2E_DIR/app.out" 2>"$E2E_DIR/app.log" </dev/null &
E2E_APP_PID=$!
E2E_PIDS+=($E2E_APP_PID)
e2e_wait_for_window Pelisato || e2e_fail "the program ended before showing its window"
deadline=$((SECONDS + E2E_TIMEOUT))
until [[ -n $(servers) ]]; do
    ((SECONDS < deadline)) || e2e_fail "no Mozc server started for the test's profile"
    sleep 0.05
done
e2e_focus

# Anthy makes 枯葉に本語を勉強しています of it, Mozc gets it right. Anthy converts until the
# helper's first answer, so the sentence is typed again until Mozc converts it.
expected="彼は日本語を勉強しています"
for attempt in $(seq 20); do
    e2e_type "karehanihongowobenkyousiteimasu"
    e2e_key space Return
    got=$(e2e_text)
    e2e_clear_text
    [[ $got == "$expected" ]] && break
    ((attempt < 20)) || e2e_fail "the sentence gave '$got', never Mozc's '$expected'"
    sleep 0.5
done
e2e_log "ok: Mozc converts the sentence to $got (try $attempt)"

# Typed brackets are no engine's to convert.
e2e_type "[kaisha]"
e2e_key space Return
e2e_expect_text "「会社」" "brackets around a word"

# The helper killed under the program: the next conversion still gives its text (Anthy, or
# the helper started once more), and the program goes on.
helper=$(of_profile mozc_emacs_help) # the name as the kernel keeps it
[[ -n $helper ]] || e2e_fail "the program runs no Mozc helper"
kill -9 "$helper"
e2e_clear_text
e2e_type "kaisha"
e2e_key space Return
e2e_expect_text "会社" "converting after the helper was killed"
kill -0 "$E2E_APP_PID" || e2e_fail "the program ended with its helper"

stop_servers
[[ -z $(servers) ]] || e2e_fail "a Mozc server is still running"
e2e_log "ok: the Mozc server is stopped"
