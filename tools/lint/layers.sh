#!/usr/bin/env bash
# Checks that each folder of src/ includes only what the table of layers below allows it.
# usage: layers.sh [SOURCE_FOLDER]
set -euo pipefail
cd "${1:-$(dirname "$0")/../../src}"

# Folder, then the include prefixes that it may use beside its own. A longer folder overrides its parent.
layers='
base
core            base/
rules           base/ core/
ai              base/ core/ rules/
platform        base/
zdraw           base/ platform/
sound           base/
engine          base/ platform/ zdraw/api/ sound/api/
interface       base/ core/ rules/ ai/ platform/ engine/
screens         base/ core/ rules/ ai/ platform/ engine/ interface/
app             base/ core/ rules/ ai/ platform/ zdraw/ sound/ engine/ interface/ screens/
editor          base/ core/
editor/document base/ core/
'

grep -rnE --include='*.cpp' --include='*.h' '^\s*#\s*include' . | awk -v table="$layers" '
    BEGIN {
        rows = split(table, row, "\n")
        for (i = 1; i <= rows; ++i)
            if (split(row[i], word, " ")) {
                allowed[word[1]] = row[i] " " word[1] "/"
                known[word[1]] = 1
            }
    }
    function refuse(why) { print "src/" substr($0, 3) "  <- " why; failed = 1 }
    {
        split(substr($0, 3), path, "[/:]")
        layer = (path[1] "/" path[2]) in known ? path[1] "/" path[2] : path[1]
        if (!(layer in known)) { refuse("not in the table of layers"); next }
        match($0, /["<][^">]*/)
        quoted = substr($0, RSTART, 1) == "\""
        header = substr($0, RSTART + 1, RLENGTH - 1)
        split(header, step, "/")
        if (!quoted && !(step[1] in known)) {
            if (header ~ /^SDL/ && layer != "platform") refuse("only platform/ may use SDL")
            if (header ~ /^Q[A-Zt]/ && layer != "editor") refuse("only the windows of the editor may use Qt")
            next
        }
        count = split(allowed[layer], prefix, " ")
        for (i = 2; i <= count; ++i)
            if (index(header, prefix[i]) == 1 && header !~ /\.\./) next
        refuse(layer "/ may not use this")
    }
    END { exit failed }'
