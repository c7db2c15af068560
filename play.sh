#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: see ./play.sh --help.
# JOBS=3 ./play.sh builds with three jobs at a time.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

source "$root/tools/packages.sh"
install_packages "${game_packages[@]}"

(cd "$root" && cmake --preset release -DPIMLO_TESTS=OFF >/dev/null && cmake --build --preset release --target pimlo ${JOBS:+-j "$JOBS"})
exec "$root/build/release/bin/pimlo" "$@"
