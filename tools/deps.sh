# Installs the Debian packages that the game needs and that are missing.
# Sourced by play.sh and check.sh.

game_packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-qpa-plugins libgl-dev libturbojpeg0-dev libxcb1-dev zlib1g-dev
    libfontconfig-dev qt6-wayland qt6-base-private-dev libwayland-dev
    fonts-wine fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
    qt6-tools-dev qt6-l10n-tools
)
# qt6-tools-dev and qt6-l10n-tools compile the English translation into the
# game (lrelease) and take the sources' texts into its catalogue (lupdate).
# qt6-wayland runs the game natively on a Wayland session without XWayland,
# and its requests there take the toolkit's platform headers and the Wayland
# client library; weston and its XWayland are the tests' headless compositor.
# clang is the second compiler, Debian's own version of it (14 on Debian 12,
# 19 on Debian 13); its runtime libraries bring the sanitizers and libFuzzer,
# and llvm the symbolizer that names the frames of their reports. valgrind
# counts the benchmark's instructions, and cpack needs file to build the
# Debian package. The benchmark's stopwatch at the X server, built with
# floor-design beside it, is written with Xlib and the DAMAGE extension.
test_packages=(xvfb xauth openbox xdotool imagemagick x11-utils desktop-file-utils appstream
    weston xwayland
    clang libclang-rt-dev llvm valgrind file libx11-dev libxdamage-dev)

install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        echo "== All needed packages are installed"
        return
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    echo "== Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
