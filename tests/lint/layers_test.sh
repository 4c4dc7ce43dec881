#!/usr/bin/env bash
# usage: layers_test.sh PATH_OF_LAYERS_SH
set -euo pipefail
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

while read -r expected file header; do
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/$(dirname "$file")"
    echo "#include $header" >"$tree/$file"
    "$1" "$tree" >/dev/null && verdict=allowed || verdict=refused
    [[ $verdict == "$expected" ]] || { echo "$header in $file was $verdict"; exit 1; }
done <<'CASES'
allowed rules/city/a.cpp      "core/map/tile.h"
allowed rules/city/a.cpp      <vector>
refused rules/city/a.cpp      "ai/city/choice.h"
refused rules/city/a.cpp      <engine/engine.h>
refused rules/city/a.cpp      "rules/../ai/city/choice.h"
allowed engine/a.h            "zdraw/api/sprite.h"
refused engine/a.h            "zdraw/blitter.h"
refused engine/a.h            <SDL.h>
allowed editor/pages/a.h      <QWidget>
refused editor/document/a.h   <QString>
refused elsewhere/a.cpp       <vector>
CASES
