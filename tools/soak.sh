#!/usr/bin/env bash
# Lets the roaming monkey loose for a long while, in one home: a process at a time, started again with the next seed
# whenever the child closes the game, until that many seconds have been roamed.
#   tools/soak.sh PRESET SECONDS FIRST_SEED [OPTIONS...]   e.g. tools/soak.sh sanitize 3600 100 --test-ads
# Logs go to soak/<preset>-<seed>/; the last line of each run's log is its `stats`, and rss.txt has its memory.
set -uo pipefail
cd "$(dirname "$0")/.."
preset=$1 seconds=$2 seed=$3
shift 3
drive=build/$preset/bin/pimlo-drive
folder=soak/$preset-$seed
mkdir -p "$folder"
left=$seconds run=0 failed=0
while awk "BEGIN { exit !($left > 1) }"; do
    log=$folder/run$run.log
    # A lap is ten minutes of roaming and a look at the selection screen, so that growth shows from lap to lap.
    # With test ads the way there may be barred by one, so the look is wherever the child left the game.
    look='goto Levels\nwait 3\n'
    [[ " $* " == *" --test-ads "* ]] && look=''
    laps=$(awk "BEGIN { print int(($left + 599) / 600) }")
    script=$(for ((i = 0; i < laps; i++)); do printf "monkey 600 roam\n${look}stats\n"; done)
    printf '%s\n' "$script" | SDL_VIDEODRIVER=offscreen "$drive" --seed $((seed * 1000 + run)) --home "$folder/home" "$@" \
        >"$log" 2>&1 &
    game=$!
    while kill -0 $game 2>/dev/null; do
        awk -v t="$(date +%s)" '/VmRSS/ { print t, $2 }' /proc/$game/status >>"$folder/rss.txt" 2>/dev/null
        sleep 2
    done
    wait $game
    code=$?
    [ $code -eq 0 ] || { failed=$((failed + 1)); echo "run $run exited $code" >>"$folder/failures.txt"; }
    # Once the child has closed the game the laps left find it closed, and the next process carries on.
    roamed=$(awk '/the monkey roamed for/ { sum += $6 } END { print sum + 0 }' "$log")
    spent=$(grep -m1 'the game was closed' "$log" | awk '{ print $1 }')
    [ -n "$spent" ] || spent=$(tail -n 40 "$log" | awk '$1 ~ /^[0-9.]+$/ { t = $1 } END { print t + 0 }')
    left=$(awk "BEGIN { print $left - $roamed }")
    echo "run $run seed $((seed * 1000 + run)) exit $code game seconds $spent roamed $roamed left $left" |
        tee -a "$folder/runs.txt"
    run=$((run + 1))
done
echo "$folder: $run runs, $failed failed"
