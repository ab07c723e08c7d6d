#!/usr/bin/env bash
# Installs the game into a fresh prefix and checks what lands where, then starts
# the installed launcher under Xvfb from an unrelated folder, as a player who
# cannot write to the installed tree: the main window shows, the help opens
# from the program's own folder and a saved game goes into the player's data
# folder. Fails when anything was written into the installed tree or into the
# current folder.
# Usage: install.sh CMAKE BUILD_DIR APP_ID DATA_FILE...
set -euo pipefail
cmake="$1"
build="$2"
app_id="$3"
shift 3
here="$(cd "$(dirname "$0")" && pwd)"
for tool in xvfb-run xdotool xwininfo identify; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
source "$here/../screenshot/gameWindows.sh"

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; }

program="$prefix/lib/quillmoret"
[ -x "$prefix/bin/quillmoret" ] || fail "no launcher in $prefix/bin"
[ "$(readlink -f "$prefix/bin/quillmoret")" = "$(readlink -f "$program/quillmoret")" ] ||
    fail "the launcher does not lead to $program/quillmoret"
for name in "$@"; do
    [ -f "$program/$name" ] || fail "$name is not beside the installed program"
done
desktop="$prefix/share/applications/$app_id.desktop"
[ -f "$desktop" ] || fail "no menu entry $desktop"
[ -f "$prefix/share/metainfo/$app_id.metainfo.xml" ] || fail "no metainfo for $app_id"
grep -qx "Icon=$app_id" "$desktop" || fail "the menu entry names another icon"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "the menu entry starts \"$exec_name\", which is not installed"
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$icon" ] || fail "no ${size}-pixel icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] ||
        fail "the ${size}-pixel icon is $(identify -format '%wx%h' "$icon")"
done
echo "installed layout is complete"

# The player may not write to the installed tree, as with a system-wide
# install. Root may write anywhere, so there the game runs as nobody.
mkdir -p "$work/home" "$work/cwd" "$work/runtime"
chmod 700 "$work/runtime"
runner=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || fail "missing tool: setpriv"
    runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    # A system whose root folder is closed to other users (a chroot unpacked
    # into a private folder) lets nobody start any program; what the player
    # sees cannot be checked there, so the rest of the check is skipped.
    if ! "${runner[@]}" /bin/true 2>/dev/null; then
        echo "SKIP: another user cannot start programs on this system (is / closed to others?)"
        exit 77
    fi
    chmod 755 "$work"
    chown -R 65534:65534 "$work/home" "$work/cwd" "$work/runtime"
else
    chmod -R a-w "$prefix"
fi

# Everything in the tree with its kind, mode, size, link target and contents.
snapshot() {
    (cd "$prefix" && find . -printf '%y %m %s %p %l\n' | sort &&
        find . -type f -exec sha256sum {} + | sort)
}
snapshot >"$work/before.txt"
data_home="$work/home/.local/share"
# -ac: the game may run as another user, who cannot read the display's key.
HOME="$work/home" XDG_DATA_HOME="$data_home" XDG_CONFIG_HOME="$work/home/.config" \
XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" \
    xvfb-run -a -s "-ac -screen 0 1024x768x24" \
    bash "$here/runInstalled.sh" "$prefix" "$work" "${runner[@]}"
snapshot >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >"$work/changes.txt" ||
    { cat "$work/changes.txt"; fail "the installed game wrote into its prefix"; }
[ -z "$(ls -A "$work/cwd")" ] || fail "the game wrote into the current folder: $(ls -A "$work/cwd")"
echo "nothing was written into the installed tree or the current folder"
[ -f "$data_home/Quillmoret/SAVE/Tester.QZV" ] ||
    fail "the saved game is not in the player's data folder: $(find "$work/home" -type f)"
echo "the saved game is in the player's data folder"
