#!/usr/bin/env bash
# Prints what the engine and each game cost, as tables. Run it on a quiet machine, after ./play.sh or ./test.sh.
#
#   tools/benchmark/run.sh [MEASURE_WINDOW]
#
# MEASURE_WINDOW (or the variable of that name) is a script that starts a command on a fresh 1280x720 Xvfb with
# software OpenGL and prints `first_frame_s=… peak_rss_mb=… cpu_pct=…`; without one, only the stats table is printed.
# Each start is measured RUNS times (3), and the fastest is kept, as the one least disturbed by other work.
# Each is given SETTLE seconds (5) after its first picture before the 5 s in which its CPU is counted, so that the
# peak memory covers the first ten seconds or so. The bare window draws 60 frames a second, as the game means to: their
# CPU compares only while the game keeps up.
# The end panel and its bonus game are reached only by playing: the runner shows the game in a window (its `show`) and
# plays END_PANEL_GAME (MiniGame11) to its end in it, in real time; their CPU is counted from SETTLE seconds after the
# panel or its bonus game comes, and their first picture and peak memory are the whole play's.
set -euo pipefail
cd "$(dirname "$0")/../.."
measure=${1:-${MEASURE_WINDOW:-}}
runs=${RUNS:-3}
[ -z "$measure" ] || [ -x "$measure" ] || { echo "run.sh: $measure is not a program" >&2; exit 2; }

source tools/packages.sh
[ -z "$measure" ] || install_packages "${benchmark_packages[@]}"
cmake --build --preset release --target pimlo pimlo-drive pimlo-crowd pimlo-bare-window >/dev/null
bin=build/release/bin
scenes=$(find content/minigames -name '*.scene.yaml' -printf '%f\n' | cut -d. -f1 | sort -V)

# row NAME COMMAND...: runs a command that ends in a stats line.
row() {
    local name=$1 start=$EPOCHREALTIME
    shift
    "$@" | awk -F '[ =]' -v name="$name" -v start="$start" '/^stats/ {
        "date +%s.%N" | getline now
        printf "| %s | %s | %s | %s | %s | %.0f |\n", name, $5, $7, $9, $11, $3 / 60 / (now - start) }'
}

# start NAME COMMAND...: the fastest of the runs of measure-window, as a table row, with each figure also as a ratio to
# the bare window's (the first measured).
bare=""
start() {
    local name=$1 run
    shift
    for ((run = 0; run < runs; ++run)); do
        local home
        home=$(mktemp -d) # A cold start: no progress, no settings.
        XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache SETTLE=${SETTLE:-5} "$measure" "$@" ||
            echo "first_frame_s=failed"
        rm -rf "$home"
    done | awk -F '[ =]' -v name="$name" '
        $2 == "failed" { failed = 1 }
        $1 == "first_frame_s" && (best == "" || $2 < best) { best = $2; rss = $4; cpu = $6 }
        END { if (failed || best == "") print name, "failed"
              else printf "%s %.2f %d %d\n", name, best, rss, cpu }' >"$tmp/row"
    local figures
    read -r -a figures < <(rev "$tmp/row" | cut -d' ' -f1-3 | rev)
    if [[ ${figures[0]} == failed ]]; then
        echo "| $name | failed | | |"
        return
    fi
    [[ -n $bare ]] || bare="${figures[*]}"
    awk -v name="$name" -v now="${figures[*]}" -v bare="$bare" 'BEGIN {
        split(now, n, " "); split(bare, b, " ")
        printf "| %s | %.2f (%.2f) | %d (%.2f) | %d (%.1f) |\n", name, n[1], n[1] / b[1], n[2], n[2] / b[2], n[3], n[3] / b[3] }'
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

echo "$(date -u '+%F %H:%M UTC'); $(nproc) cores; load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Scene | Logic, ms (p99) | Load, ms | Draw calls | Textures, MB | Times real time |"
echo "|---|---|---|---|---|---|"
row "1,000 sprites, 20 skeletons" $bin/pimlo-crowd
for scene in $scenes; do
    row "$scene" $bin/pimlo-drive --scene "$scene" <<<$'play\nwait 18\nstats'
done
echo
echo "Baked content: $(du -sm build/release/content | cut -f1) MB"
[ -n "$measure" ] || exit 0

echo
echo "| Start, 1280x720, software OpenGL; (the ratio to the bare window) | First picture, s | Peak memory, MiB | CPU after, % of a core |"
echo "|---|---|---|---|"
start "A bare SDL window with one picture" $bin/pimlo-bare-window build/release/content/common/ui.0.png
start "The game, from a cold start" $bin/pimlo
for scene in Levels $scenes; do
    start "$scene" $bin/pimlo --scene "$scene"
done
# shown NAME MOMENT COMMANDS: the runner in a window from the start, given the commands, measured as the game is once
# it has written a line with MOMENT (the CPU from SETTLE seconds after that).
shown() {
    printf '%b' "$3" >"$tmp/$1.commands"
    local said="$tmp/$1.out"
    HOOK="timeout 300 bash -c 'until grep -q \"$2\" \"$said\" 2>/dev/null; do sleep 0.1; done'" \
        start "$1" bash -c 'exec "$0" --scene "$1" <"$2" >"$3"' $bin/pimlo-drive "$game" "$tmp/$1.commands" "$said"
}
game=${END_PANEL_GAME:-MiniGame11}
# Played in the window as a child plays, so that the panel comes in over the game as it does for a child.
shown "The end panel of $game" " bonus $game" 'show\nplay\nbonus\nwait 600\n'
# The bonus game begins 4 s after the panel and goes on for some 15 s.
shown "The bonus game of $game" " won $game" 'show\nplay\nwait 600\n'
echo
echo "Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
