#!/usr/bin/env bash
# Writes cmake/code_order.txt: which of the game's code its starts run, so that a release build lays that code out
# together, ahead of what they never run. Run it now and then on a release build, after code has been added or moved;
# a list that is out of date costs memory only, never correctness.
#
#   tools/code_order/run.sh
#
# Each start is run under callgrind (valgrind), which records every function that runs: the title screen, the
# selection screen and each game in a window for SECONDS (45) each, each game played to its end without a window, and
# the end panel and its bonus game shown in a window after a play. JOBS (3) run at a time.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
install_packages "${code_order_packages[@]}"
cmake --build --preset release --target pimlo pimlo-drive >/dev/null
root=$PWD bin=$PWD/build/release/bin seconds=${SECONDS_EACH:-45}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# record NAME SECONDS INPUT PROGRAM ARGS...: callgrind's record of PROGRAM on a display of its own, stopped after
# SECONDS or when it ends.
record() {
    local name=$1 limit=$2 input=$3
    shift 3
    local home=$tmp/home.$name
    mkdir -p "$home"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset -nocursor 3>"$home/display" 2>/dev/null &
    local display=$!
    until [ -s "$home/display" ]; do sleep 0.1; done
    (
        cd "$root"
        DISPLAY=:$(cat "$home/display") XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache LIBGL_ALWAYS_SOFTWARE=1 \
            SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout -s INT -k 30 "$limit" \
            valgrind --tool=callgrind --demangle=no --compress-strings=no --compress-pos=no --dump-instr=no \
            --smc-check=all-non-file --callgrind-out-file="$tmp/$name.cg" "$@" <"$input" >"$tmp/$name.log" 2>&1 || true
    )
    kill $display
}
printf 'play\nwait 3\n' >"$tmp/play"
printf 'play\nshow\nwait 4\nbonus\nwait 6\n' >"$tmp/bonus"
jobs=()
jobs+=("title.w $seconds /dev/null $bin/pimlo" "Levels.w $seconds /dev/null $bin/pimlo --scene Levels")
jobs+=("bonus.w 900 $tmp/bonus $bin/pimlo-drive --scene MiniGame11")
for scene in $(find content/minigames -name '*.scene.yaml' -printf '%f\n' | cut -d. -f1 | sort -V); do
    jobs+=("$scene.w $seconds /dev/null $bin/pimlo --scene $scene")
    jobs+=("$scene.h 900 $tmp/play $bin/pimlo-drive --scene $scene")
done
for job in "${jobs[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "${JOBS:-3}" ]; do wait -n; done
    # shellcheck disable=SC2086
    record $job &
done
wait

# The maps of the programs as they were run: the same links, with a map.
maps=()
for program in pimlo pimlo-drive; do
    link=$(cd build/release && ninja -t commands "bin/$program" | tail -1 | sed 's/^: && //; s/ && :$//')
    (cd build/release && eval "${link/ -o bin\/$program / -o $tmp/$program -Wl,-Map,$tmp/$program.map }")
    cmp -s "$tmp/$program" "$bin/$program" || { echo "code_order: $program links differently with a map" >&2; exit 1; }
    maps+=("$tmp/$program.map:$bin/$program")
done
python3 tools/code_order/order.py cmake/code_order.txt "$(IFS=,; echo "${maps[*]}")" "$tmp"/*.cg
echo "cmake/code_order.txt: $(grep -vc '^#' cmake/code_order.txt) sections"
