#!/usr/bin/env bash
# Prints what the engine and each game cost, as a table. Run it on a quiet machine, after ./play.sh or ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --build --preset release --target pimlo-drive pimlo-crowd >/dev/null
bin=build/release/bin

# row NAME COMMAND...: runs a command that ends in a stats line.
row() {
    local name=$1 start=$EPOCHREALTIME
    shift
    "$@" | awk -F '[ =]' -v name="$name" -v start="$start" '/^stats/ {
        "date +%s.%N" | getline now
        printf "| %s | %s | %s | %s | %s | %.0f |\n", name, $5, $7, $9, $11, $3 / 60 / (now - start) }'
}

echo "| Scene | Logic, ms (p99) | Load, ms | Draw calls | Textures, MB | Times real time |"
echo "|---|---|---|---|---|---|"
row "1,000 sprites, 20 skeletons" $bin/pimlo-crowd
for scene in $(find content/minigames -name '*.scene.yaml' -printf '%f\n' | cut -d. -f1 | sort -V); do
    row "$scene" $bin/pimlo-drive --scene "$scene" <<<$'play\nwait 18\nstats'
done
echo
echo "Baked content: $(du -sm build/release/content | cut -f1) MB"
