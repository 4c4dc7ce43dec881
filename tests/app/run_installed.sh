#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the tree to a folder with a blank and an accent in its name, and
# starts the installed game and editor there, with a user folder whose name has a blank and an accent too: each must
# find its data and libraries in the moved tree alone. Run as root, it starts them as the user nobody, who owns
# nothing in the tree and may only read it. Without its data folder, the game says so in one line.
# usage: run_installed.sh BUILD_FOLDER    (with an X display)
set -euo pipefail
build=$1
scratch=$(mktemp -d)
export XDG_DATA_HOME="$scratch/home ü" ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11 QT_QPA_PLATFORM=xcb
tree="$scratch/moved tree é"
program=
trap '[[ -z $program ]] || kill "$program" 2>/dev/null; rm -rf "$scratch"' EXIT

# The programs run as a player would, not as the one who installed them.
as_player=()
mkdir -p "$XDG_DATA_HOME"
if ((EUID == 0)); then
    player=$(id -u nobody) group=$(id -g nobody)
    as_player=(setpriv "--reuid=$player" "--regid=$group" --clear-groups env "HOME=$XDG_DATA_HOME")
    chmod 755 "$scratch"
    chown "$player:$group" "$XDG_DATA_HOME"
fi

fail() {
    echo "FAILED: $*" >&2
    [[ ! -s $scratch/error ]] || cat "$scratch/error" >&2
    exit 1
}

# Waits for the program to show a window whose title matches, and focuses it.
await_window() {
    for _ in {1..120}; do
        kill -0 "$program" 2>/dev/null || fail "the program ended before it showed '$1'"
        xdotool search --onlyvisible --name "$1" windowfocus >/dev/null 2>&1 && return
        sleep 0.5
    done
    fail "no window '$1'"
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
mv "$scratch/prefix" "$tree"

[[ $(ls "$tree/bin") == $'Orv3\nOrv3Edit' ]] || fail "bin/ holds $(ls "$tree/bin" | tr '\n' ' ')"
for file in lib/orvelanda3/lib{platform,zdraw,sound,movies}.so share/orvelanda3/Text share/orvelanda3/Art \
    share/applications/orvelanda3{,-editor}.desktop share/mime/packages/orvelanda3-scenario.xml \
    share/icons/hicolor/32x32/apps/orvelanda3{,-editor}.png; do
    [[ -e $tree/$file ]] || fail "$file is not installed"
done
grep -qx 'MimeType=application/x-orvelanda3-scenario;' "$tree/share/applications/orvelanda3-editor.desktop" ||
    fail "the editor does not claim the scenario files"

# The game: Enter leads past the intro, the title and the set-up screens into the first turn, which it saves.
"${as_player[@]}" "$tree/bin/Orv3" 2>"$scratch/error" &
program=$!
await_window 'Orvelanda III'
for _ in {1..60}; do
    compgen -G "$XDG_DATA_HOME/orvelanda3/Saves/Auto/*.SAV" >/dev/null && break
    kill -0 "$program" 2>/dev/null || fail "the game ended before its first turn"
    xdotool key Return
    sleep 0.5
done
compgen -G "$XDG_DATA_HOME/orvelanda3/Saves/Auto/*.SAV" >/dev/null || fail "the game never reached its first turn"
((EUID != 0)) || [[ $(stat -c %u "$XDG_DATA_HOME/orvelanda3") == "$player" ]] || fail "the game did not run as nobody"
for library in platform zdraw sound; do
    grep -qF "$tree/lib/orvelanda3/lib$library.so" "/proc/$program/maps" ||
        fail "the game did not load lib$library.so from the installed tree"
done
kill "$program"
wait "$program" 2>/dev/null || true

# The editor: a new scenario is made from the rules in the data folder, and only then is it titled by its document.
"${as_player[@]}" "$tree/bin/Orv3Edit" 2>"$scratch/error" &
program=$!
await_window '^Orv3Edit - '
kill "$program"
wait "$program" 2>/dev/null || true
program=

mv "$tree/share/orvelanda3" "$tree/share/elsewhere"
timeout 30 "${as_player[@]}" "$tree/bin/Orv3" 2>"$scratch/error" && fail "the game started without its data folder"
[[ $(wc -l <"$scratch/error") == 1 ]] && grep -q "data folder is missing" "$scratch/error" ||
    fail "without its data folder the game does not say so in one line"
