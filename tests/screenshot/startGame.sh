# Sourced by the screenshot checks inside the virtual display: starts the game
# given as $exe in the background, logging into $work, and ends it on exit.
# Defines the steps of gameWindows.sh.
work="$(mktemp -d)"
source "$(dirname "${BASH_SOURCE[0]}")/gameWindows.sh"
start_game "$exe"
trap 'stop_game; rm -rf "$work"' EXIT
