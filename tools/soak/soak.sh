#!/usr/bin/env bash
# Plays many whole games and many random inputs, and reports every crash, hang and broken invariant with the one command
# that replays it. Expects the release and sanitized builds of the soak programs.
# usage: soak.sh [--jobs N] [--games N] [--sanitized-games N] [--largest-size 0-4] [--inputs N] [--editor-inputs N]
#                [--time-limit SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)

jobs=$(nproc)
games=200
sanitized_games=16
inputs=500000
editor_inputs=50000
largest_size=4
time_limit=1800
while (($#)); do
    case $1 in
    --jobs) jobs=$2 ;;
    --games) games=$2 ;;
    --sanitized-games) sanitized_games=$2 ;;
    --largest-size) largest_size=$2 ;;
    --inputs) inputs=$2 ;;
    --editor-inputs) editor_inputs=$2 ;;
    --time-limit) time_limit=$2 ;;
    -h | --help)
        sed -n '/^# usage: /,/^set /{/^set /d; s/^# \{0,7\}//; p}' "$0"
        exit 0
        ;;
    *)
        sed -n '/^# usage: /,/^set /{/^set /d; s/^# \{0,7\}//; p}' "$0" >&2
        exit 2
        ;;
    esac
    shift 2
done

readonly inputs_per_run=10000 editor_inputs_per_run=5000
release=$root/build/release/bin
sanitized=$root/build/sanitize/bin
logs=$root/build/soak
rm -rf "$logs"
mkdir -p "$logs"

# Whatever the programs write stays in a scratch home.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
export LSAN_OPTIONS="suppressions=$root/tests/support/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# One line a run: its name, then its command.
plan() {
    local i size land_form difficulty bin small=0
    for ((i = 0; i < games; ++i)); do
        size=$((i % (largest_size + 1))) land_form=$((i / 5 % 4)) difficulty=$(((i + i / 20) % 6)) bin=$release
        # The sanitizers are slow, so they play the tiny and small worlds.
        if ((size < 2 && small++ < sanitized_games)); then bin=$sanitized; fi
        echo "game-$((i + 1)) $bin/soak_game --seed $((i + 1)) --size $size --land-form $land_form --difficulty $difficulty"
    done
    local count late
    for ((i = 0; i * inputs_per_run < inputs; ++i)); do
        count=$((inputs - i * inputs_per_run < inputs_per_run ? inputs - i * inputs_per_run : inputs_per_run))
        # Half the runs begin in a game of the last era.
        late=""
        if ((i % 2)); then late=" --late"; fi
        echo "inputs-$((i + 1)) $sanitized/soak_inputs --seed $((i + 1)) --inputs $count$late"
    done
    for ((i = 0; i * editor_inputs_per_run < editor_inputs; ++i)); do
        count=$((editor_inputs - i * editor_inputs_per_run))
        count=$((count < editor_inputs_per_run ? count : editor_inputs_per_run))
        echo "editor-$((i + 1)) $sanitized/soak_editor --seed $((i + 1)) --inputs $count"
    done
}

# Runs one line of the plan, and says how it went on one line.
run_one() {
    local name=${1%% *} command=${1#* } start status verdict
    start=$(date +%s)
    status=0
    # shellcheck disable=SC2086 # the command is a list of words
    timeout --kill-after=10 "$time_limit" $command >"$logs/$name.log" 2>&1 || status=$?
    case $status in
    0) verdict=passed ;;
    124 | 137) verdict="HUNG (over ${time_limit} s)" ;;
    *) verdict="FAILED (exit $status): $(grep -m1 -E 'soak_|ERROR|runtime error' "$logs/$name.log" || tail -n1 "$logs/$name.log")" ;;
    esac
    printf '%-12s %5d s  %s\n' "$name" $(($(date +%s) - start)) "$verdict"
    if ((status)); then
        printf '%-12s replay: %s\n' "$name" "$command"
    fi
}
export -f run_one
export logs time_limit

started=$(date +%s)
plan >"$logs/plan.txt"
echo "$(wc -l <"$logs/plan.txt") runs, $jobs at a time; the logs are in $logs"
xargs -P "$jobs" -d '\n' -n 1 bash -c 'run_one "$1"' _ <"$logs/plan.txt" | tee "$logs/results.txt"
failures=$(grep -c 'replay:' "$logs/results.txt" || true)
echo "$(wc -l <"$logs/plan.txt") runs in $(($(date +%s) - started)) s, $failures failed"
((failures == 0))
