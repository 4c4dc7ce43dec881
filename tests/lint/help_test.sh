#!/usr/bin/env bash
# Every verb of the entry point answers --help at once: in a tree that holds only the scripts, anything that tried to
# install or build would fail.
# usage: help_test.sh SOURCE_FOLDER
set -euo pipefail
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
for script in run tools/soak/soak.sh fuzz/run_fuzz.sh tools/lint/lint.sh; do
    mkdir -p "$tree/$(dirname "$script")"
    cp "$1/$script" "$tree/$script"
done

# Nothing to install with nor to build with.
mkdir "$tree/bin"
for tool in bash env sed awk cat dirname readlink sort comm grep nproc; do
    ln -s "$(command -v "$tool")" "$tree/bin/$tool"
done

for verb in game editor tests tour sanitize fuzz soak build lint bench; do
    for flag in --help -h; do
        text=$(timeout 10 env PATH="$tree/bin" "$tree/run" "$verb" --jobs 2 "$flag" 2>&1) || { echo "$verb $flag failed: $text"; exit 1; }
        [[ $text == "usage: ./run $verb"* ]] || { echo "$verb $flag printed: $text"; exit 1; }
    done
done
