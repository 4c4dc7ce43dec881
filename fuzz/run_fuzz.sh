#!/usr/bin/env bash
# Runs every fuzz target for SECONDS (600 by default), seeded from the game's own files, at most JOBS at once
# (ORV_FUZZ_JOBS, 3 by default). Inputs that make a target fail land in build/fuzz/runs/findings/TARGET.
# usage: fuzz/run_fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(saved_game scenario editor_scenario pcx flic png popup_script ini_file settings text_file high_scores)
jobs=${ORV_FUZZ_JOBS:-3}
# The targets write their inputs to files; in memory they do so much faster.
scratch=/tmp
[[ -d /dev/shm && -w /dev/shm ]] && scratch=/dev/shm
bin=$root/build/fuzz/bin
data=$root/build/data
work=$root/build/fuzz/runs
seeds=$work/seeds

# Copies up to COUNT of the smallest files that match the pattern into a seed folder.
seed_with() {
    local target=$1 count=$2
    shift 2
    mkdir -p "$seeds/$target"
    local files
    mapfile -t files < <(find "$data" -type f \( "$@" \) -printf '%s\t%P\n' | sort -n | cut -f2-)
    for file in "${files[@]:0:count}"; do
        cp "$data/$file" "$seeds/$target/$(tr '/ ' '__' <<<"$file")"
    done
}

make_seeds() {
    rm -rf "$seeds"
    mkdir -p "$seeds/saved_game"
    local size turns
    for size in 0 1; do
        for turns in 1 40; do
            "$root/build/release/bin/autoplay" --seed $((size + turns)) --size $size --players 4 --turns $turns \
                --save "$seeds/saved_game/size${size}_turn${turns}.SAV" >/dev/null 2>&1
        done
    done
    seed_with scenario 10 -iname '*.bic'
    cp -r "$seeds/scenario" "$seeds/editor_scenario"
    seed_with pcx 200 -iname '*.pcx'
    seed_with flic 100 -iname '*.flc'
    seed_with ini_file 80 -iname '*.ini'
    seed_with text_file 20 -iname '*.txt'
    seed_with popup_script 20 -iname 'script.txt' -o -iname 'diplomacy.txt' -o -iname 'labels.txt'
    cp -r "$root/fuzz/seeds/png" "$root/fuzz/seeds/high_scores" "$root/fuzz/seeds/settings" "$seeds/"
}

# Runs one target and prints its line of the summary.
run_target() {
    local target=$1 corpus=$work/corpus/$1 findings=$work/findings/$1 log=$work/logs/$1.log
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    # Each target is its own process, and none of them must leave a file in the user's own folder.
    HOME=$work/home XDG_DATA_HOME=$work/home TMPDIR=$scratch \
        ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1 \
        LSAN_OPTIONS="suppressions=$root/tests/support/leaks.supp" \
        SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        "$bin/fuzz_$target" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "$seeds/$target" >"$log" 2>&1 || true
    local runs found
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    found=$(find "$findings" -type f | wc -l)
    printf '%-14s %6ss %10s runs %4s corpus %3s findings\n' "$target" "$seconds" "${runs:-?}" \
        "$(find "$corpus" -type f | wc -l)" "$found"
}

[[ -d $seeds ]] || make_seeds
mkdir -p "$work/home"
running=0
for target in "${targets[@]}"; do
    run_target "$target" &
    if ((++running >= jobs)); then
        wait -n || true
        ((--running))
    fi
done
wait
findings=$(find "$work/findings" -type f | wc -l)
echo "Logs, corpora and findings are in $work"
((findings == 0))
