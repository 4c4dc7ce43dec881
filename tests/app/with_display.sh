#!/usr/bin/env bash
# Runs a command under a private virtual X display. The server picks a free display number itself, so tests that
# run side by side never share or steal one another's display.
# It never resets, so a program that starts just as the last one leaves still finds it.
# usage: with_display.sh COMMAND [ARGUMENT...]
set -euo pipefail
ready=$(mktemp)
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset >"$ready" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready"' EXIT
for _ in {1..200}; do
    [[ -s $ready ]] && break
    kill -0 "$server" 2>/dev/null || { echo "the virtual display did not start" >&2; exit 1; }
    sleep 0.05
done
[[ -s $ready ]] || { echo "the virtual display did not start in time" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$ready")"
"$@"
