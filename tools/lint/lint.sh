#!/usr/bin/env bash
# Formatting and layers on every source; clang-tidy on the sources changed since a commit.
# usage: lint.sh [COMMIT]   (default: the last commit and whatever is not committed yet)
set -euo pipefail
cd "$(dirname "$0")/../.."

echo "lint: formatting"
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' |
    xargs -0 -r -P "$(nproc)" -n 50 clang-format-14 --dry-run --Werror

echo "lint: layers"
tools/lint/layers.sh

echo "lint: clang-tidy"
since=${1:-$(git rev-parse -q --verify HEAD~1 || echo HEAD)}
{
    git diff -z --name-only --diff-filter=d "$since" -- 'src/*.cpp' 'tools/*.cpp'
    git ls-files -z --others --exclude-standard 'src/*.cpp' 'tools/*.cpp'
} | xargs -0 -r -P "$(nproc)" -n 1 clang-tidy-16 -p build/release --quiet --extra-arg=-w
