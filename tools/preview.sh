#!/usr/bin/env bash
# Bakes what has changed, and draws a skeleton's animations, a particle effect or a template as strips of frames:
#   tools/preview.sh cast/pimlo out.png [Walk Happy ...] [--help]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[[ -d $root/build/release ]] || (cd "$root" && cmake --preset release) >&2
log=$(cmake --build "$root/build/release" --parallel 3 --target pimlo-preview) || { echo "$log" >&2; exit 1; }
exec "$root/build/release/bin/pimlo-preview" "$@"
