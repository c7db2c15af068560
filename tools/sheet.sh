#!/usr/bin/env bash
# Draws a sheet's sprites with their names and pivots:
#   tools/sheet.sh content/common/fruits.svg out.png [--outlines] [--meshes]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
baker=$root/build/release/bin/pimlo-bake
[[ -x $baker ]] || (cd "$root" && cmake --preset release && cmake --build build/release --target pimlo-bake) >&2
exec "$baker" sheet "$@"
