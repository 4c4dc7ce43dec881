#!/usr/bin/env bash
# Any upper-case string in the sources that is longer than a chunk's tag is taken for a text key.
# It must name a section, or be the beginning or the end of keys that the code composes.
# usage: text_keys_test.sh SOURCE_FOLDER TEXT_FOLDER
set -euo pipefail
sections=$(cat "$2"/*.txt | tr -d '\r' | grep -a '^#' | tr '[:lower:]' '[:upper:]')

status=0
for key in $(cd "$1" && grep -rhoE '"[A-Z_][A-Z0-9_]{4,}"' rules ai | tr -d '"' | sort -u); do
    grep -qE "^#$key\$|^#${key%_}_|^#.*_${key#_}\$" <<<"$sections" || { echo "no section for $key"; status=1; }
done
exit $status
