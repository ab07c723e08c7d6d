#!/bin/bash
# A file of the rules sees the headers of the floors below it and no other:
# a rule's own header compiles, a window's header is not found.
# floorsHold.sh COMPILER "QT_INCLUDE_DIRS" FLOOR_HEADER_DIR...
set -euo pipefail
compiler=$1 qt=$2
shift 2
flags=(-std=c++20 -fsyntax-only -fPIC -x c++)
IFS=';' read -r -a qtDirs <<< "$qt"
for dir in "${qtDirs[@]}" "$@"; do
    flags+=(-I "$dir")
done
status=0
if ! echo '#include "core/gameState.h"' | "$compiler" "${flags[@]}" - 2>/dev/null; then
    echo "a rule's own header does not compile on the rules' floors" >&2
    status=1
fi
# Not found itself (in the compiler's own words, whatever the tests' language):
# a header that is found but fails on what it includes
# in turn is seen all the same.
for header in core/frmMain.h places/frmShop.h ui/modal.h ui/controlTable.h wiring.h; do
    errors=$(echo "#include \"$header\"" | LANGUAGE= LC_ALL=C "$compiler" "${flags[@]}" - 2>&1 || true)
    if ! grep -Eq "$header: No such file|'$header' file not found" <<< "$errors"; then
        echo "the rules' floors see $header, which stands above them" >&2
        status=1
    fi
done
exit $status
