#!/usr/bin/env bash
# Puts a picture of every scene, as a child sees it in play, on one sheet for each shape of screen, to compare their looks:
#   tools/contact_sheet.sh [FOLDER] [WIDTHxHEIGHT...]
# The sheets are FOLDER/sheet-WIDTHxHEIGHT.png (by default in build/contact_sheet, at 1280x720, 1024x768 and 1600x720), and
# the pictures they are made of lie in FOLDER/WIDTHxHEIGHT/. Each game is played by its scripted player, filmed every second,
# and shown at its busiest moment in the middle third of its play; the memory pairs also give the end panel and, a few
# seconds later, its bonus game.
# FOLDER/touch-WIDTHxHEIGHT.txt lists what can be touched in each scene, 3, 7 and 15 seconds in, that is narrower than the
# floor of 60 pixels for each 720 of the screen's height (9 mm on a 10-inch tablet), or that the screen's edge cuts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/contact_sheet}
shift || true
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1280x720 1024x768 1600x720)

# shellcheck source=packages.sh
source "$root/tools/packages.sh"
install_packages "${tool_packages[@]}"
drive=$root/build/release/bin/pimlo-drive
[[ -x $drive ]] || (cd "$root" && cmake --preset release && cmake --build build/release -j3 --target pimlo-drive) >&2

games=(
    "MiniGame1 Sticker puzzles" "MiniGame2 Hidden fruits" "MiniGame3 Guests' treats" "MiniGame4 Big and small"
    "MiniGame5 Contours" "MiniGame6 Glowworms" "MiniGame7 Paper cutting" "MiniGame8 Berry carousels"
    "MiniGame9 Butter board" "MiniGame10 Fruit ride" "MiniGame11 Memory pairs" "MiniGame12 Tea recipes"
    "MiniGame13 Ship workshop" "MiniGame14 Candy basket" "MiniGame15 Labyrinth" "MiniGame16 Walking berries"
)
ending=MiniGame11
# The game's own font.
font=/usr/share/fonts/truetype/andika/Andika-Regular.ttf

# One run of the game: drive SIZE FOLDER [--scene NAME] < script. Its log is kept beside its pictures.
drive() {
    local size=$1 folder=$2
    shift 2
    mkdir -p "$folder"
    if ! SDL_VIDEODRIVER=offscreen "$drive" --size "$size" "$@" >"$folder/log.txt" 2>&1; then
        echo "failed: $folder (see log.txt)" >&2
        return 1
    fi
}

# Films a game's play and keeps the frame halfway through it as FOLDER.png.
play() {
    local size=$1 folder=$2 scene=$3
    local script="film $folder/frame 1"$'\n'"play"$'\n'"film off 0"$'\n'
    [[ $scene != "$ending" ]] || script+="wait 2"$'\n'"shot $folder-end.png"$'\n'"wait 6"$'\n'"shot $folder-bonus.png"$'\n'
    drive "$size" "$folder" --scene "$scene" <<<"$script"
    local frames=("$folder"/frame*.png)
    [[ -e ${frames[0]} ]] || { echo "no frames: $folder" >&2 && return 1; }
    # The busiest picture of the middle third, by the size of its file: a moment with the game's things in it rather
    # than a pause between rounds.
    local count=${#frames[@]} best="" most=-1 i
    for ((i = count / 3; i <= count * 2 / 3 && i < count; i++)); do
        local bytes
        bytes=$(stat -c %s "${frames[i]}")
        if ((bytes > most)); then most=$bytes best=${frames[i]}; fi
    done
    cp "$best" "$folder.png"
}

for size in "${sizes[@]}"; do
    dir=$out/$size
    width=${size%x*}
    rm -rf "$dir"
    mkdir -p "$dir"
    echo "Filming at $size" >&2
    # Three at a time, to share the machine; a run that fails leaves a mark.
    runs=("menu" "levels")
    for game in "${games[@]}"; do runs+=("${game%% *}"); done
    for run in "${runs[@]}"; do
        while [[ $(jobs -rp | wc -l) -ge 3 ]]; do wait -n || true; done
        case $run in
        menu) drive "$size" "$dir/menu" <<<$'wait 7\nshot '"$dir/menu.png" ;;
        levels) drive "$size" "$dir/levels" --scene Levels <<<$'wait 4\nshot '"$dir/levels.png" ;;
        *) play "$size" "$dir/$run" "$run" ;;
        esac || touch "$dir/failed" &
    done
    wait
    [[ ! -e $dir/failed ]] || exit 1

    # What a finger can reach, in each scene, as it first comes and a little later; things that scroll or move past
    # are cut by the edge on their way, so the list is for a person to read.
    for scene in MainMenu Levels "${runs[@]:2}"; do
        while [[ $(jobs -rp | wc -l) -ge 3 ]]; do wait -n || true; done
        drive "$size" "$dir/touch/$scene" --scene "$scene" <<<$'wait 3\ntree\nwait 4\ntree\nwait 8\ntree' &
    done
    wait
    height=${size#*x}
    for scene in MainMenu Levels "${runs[@]:2}"; do
        { grep ' touchable$' "$dir/touch/$scene/log.txt" || true; } | sort -u | awk -v scene="$scene" -v w="$width" -v h="$height" '
            match($0, /\[-?[0-9]+ -?[0-9]+ [0-9]+x[0-9]+\]/) {
                split(substr($0, RSTART + 1, RLENGTH - 2), r, /[ x]/)
                name = substr($0, 1, RSTART - 2); sub(/^ +/, "", name)
                if (r[1] + r[3] <= 0 || r[2] + r[4] <= 0 || r[1] >= w || r[2] >= h) next
                side = r[3] < r[4] ? r[3] : r[4]
                if (side < 60 * h / 720) printf "%s: %s is %d px across\n", scene, name, side
                else if (r[1] < 0 || r[2] < 0 || r[1] + r[3] > w || r[2] + r[4] > h) printf "%s: %s is cut by the edge at %d %d %dx%d\n", scene, name, r[1], r[2], r[3], r[4]
            }' | sort -u
    done >"$out/touch-$size.txt"
    echo "$out/touch-$size.txt: $(grep -c ' px across' "$out/touch-$size.txt") below the floor" >&2

    tiles=(-label "Main menu" "$dir/menu.png" -label "Selection" "$dir/levels.png")
    for game in "${games[@]}"; do tiles+=(-label "${game#* }" "$dir/${game%% *}.png"); done
    tiles+=(-label "End panel" "$dir/$ending-end.png" -label "Bonus game" "$dir/$ending-bonus.png")
    montage "${tiles[@]}" -tile 5x -geometry "$((width * 3 / 10))x+8+8" -font "$font" -pointsize 20 -background "#fff6df" \
        -title "Pimlo at $size" "$out/sheet-$size.png"
    echo "$out/sheet-$size.png"
done
