#!/usr/bin/env bash
# Plays the real program in a real window, as a new player would: starts a game, founds a city, saves, quits, loads the
# game and plays on. The files that the game writes show how far it has come.
# usage: play_on_desktop.sh PROGRAM    (with an X display of 1024 x 768)
set -euo pipefail
program=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11
user=$XDG_DATA_HOME/orvelanda3
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

press() {
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.5
    done
}

# Repeats the keys until the condition holds, as the game discards those that come while it is busy.
# Enter both opens and closes the city screen, so each round of keys must work with that screen open or closed.
press_until() {
    local condition=$1
    shift
    for _ in {1..60}; do
        "$condition" && return
        kill -0 "$game" 2>/dev/null || fail "the game ended before $condition"
        press "$@"
    done
    fail "never reached $condition"
}

start() {
    "$program" &
    game=$!
    xdotool mousemove 512 400
    xdotool search --sync --onlyvisible --name 'Orvelanda III' windowfocus --sync
}

autosaves() { find "$user/Saves/Auto" -name '*.SAV' 2>/dev/null | wc -l; }
first_turn() { (($(autosaves) >= 1)); }
later_turn() { (($(autosaves) >= 2)); }
saved() { compgen -G "$user/Saves/*.SAV" >/dev/null; }
ended() { ! kill -0 "$game" 2>/dev/null; }

quit() {
    press_until ended ctrl+shift+q Down Return Escape
    wait "$game" || fail "the exit code was $?"
    game=
}

env -u DISPLAY "$program" 2>"$XDG_DATA_HOME/error" && fail "a start without a display counts as a success"
[[ -s $XDG_DATA_HOME/error ]] || fail "a start without a display gives no reason"

# Enter leads past the intro, the title, both set-up screens and the greeting.
start
press_until first_turn Return
"$program" 2>/dev/null && fail "a second copy starts"
press b Return
press_until saved ctrl+s Return
quit

# The title menu now opens on "Load Game", which proposes the saved game.
rm "$user"/Saves/Auto/*
sed -i 's/^Top Menu=.*/Top Menu=3/' "$user/Orvelanda3.Ini"
start
press_until later_turn Return shift+Return shift+Return
grep -q '^Latest Save=.*4000 BC' "$user/Orvelanda3.Ini" || fail "a new game was started in place of the saved one"
quit
