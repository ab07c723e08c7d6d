#!/bin/bash
# The English catalogue holds every text of the sources and nothing else, and
# every one of them is translated: lupdate run over the sources changes
# nothing in it, and no entry is unfinished, obsolete or vanished.
# translationComplete.sh LUPDATE SOURCES CATALOGUE
set -euo pipefail
lupdate=$1 sources=$2 catalogue=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/catalogue.ts"
"$lupdate" -silent -locations none -no-obsolete -source-language ru -target-language en \
    -tr-function-alias QT_TRANSLATE_NOOP+=DESIGN_TEXT,QT_TRANSLATE_NOOP+=DESIGN_STRING \
    "$sources" -ts "$work/catalogue.ts"
status=0
if ! cmp -s "$catalogue" "$work/catalogue.ts"; then
    echo "The catalogue is not that of the sources; update it with the update_translations target:" >&2
    diff "$catalogue" "$work/catalogue.ts" | head -40 >&2
    status=1
fi
for kind in unfinished obsolete vanished; do
    count=$(grep -c "type=\"$kind\"" "$catalogue" || true)
    if [ "$count" -ne 0 ]; then
        echo "$count $kind entries in the catalogue:" >&2
        grep -B2 "type=\"$kind\"" "$catalogue" | grep '<source>' | head -20 >&2
        status=1
    fi
done
exit $status
