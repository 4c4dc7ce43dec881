#!/usr/bin/env bash
# Any upper-case string in the sources is taken for a text key: in the model those longer than a chunk's tag, in the
# interface those of four letters or more. It must name a section, or be the beginning or the end of keys that the
# code composes. Every text file that the sources name must have been built.
# usage: text_keys_test.sh SOURCE_FOLDER TEXT_FOLDER
set -euo pipefail
sections=$(cat "$2"/*.txt | tr -d '\r' | grep -a '^#' | tr '[:lower:]' '[:upper:]')

# Upper-case names in the interface that are not text keys: widget and layout names, a unit's animation actions,
# the game menu's shortcut letters, a word of the icon list and the city screen's food warning, drawn as it stands.
not_keys=(
    ADVISOR_PORTRAIT DEMOGRAPHICS END_GAME_LEADERS FILE_CHOOSER HISTOGRAPH HISTOGRAPH_SERIES NEGOTIATION PLAIN_ADVISOR
    PLAYER_SETUP PROGRESS RANK_VIEW REPLAY_SERIES SCIENCE_ADVISOR TITLE_MENU WONDERS WONDER_SPLASH WORLD_SETUP
    ATTACK1 ATTACK2 ATTACK3 BLANK BUILD DEATH DEFAULT FIDGET FORTIFY FORTRESS VICTORY
    GCMLZ MLNPARS
    SINGLE
    SHORTAGE
)

keys() {
    (cd "$1" && grep -rhoE '"[A-Z_][A-Z0-9_]{4,}"' rules ai
        grep -rhoE '"[A-Z_][A-Z0-9_]{3,}"' interface screens app) | tr -d '"' | sort -u
}

status=0
for key in $(keys "$1" | grep -vxF -f <(printf '%s\n' "${not_keys[@]}")); do
    grep -qE "^#$key[0-9]*\$|^#${key%_}_|^#.*_${key#_}\$" <<<"$sections" || { echo "no section for $key"; status=1; }
done

# File names are found whatever their case, as the game finds them.
while IFS= read -r file; do
    [[ -n $(find "$2" -maxdepth 1 -iname "$file") ]] || { echo "no text file $file"; status=1; }
done < <(cd "$1" && grep -rhoiE '"text\\\\[^"]+\.txt"' . | tr -d '"' | sed 's/^[^\\]*\\\\//' | sort -u)
exit $status
