#!/usr/bin/env bash
# Long monkey runs under ASan and UBSan: tests/monkey.sh FIRST_SEED SEEDS MOVES [faults|half]
# Each seed plays MOVES random moves from the home base and as many from the galaxy map, four games at a time
# (MONKEY_GAMES); between rounds the monkey goes on from one of its places (tests/journeys/monkey/places.steps). With
# `faults` every run has requests refused and delayed and the connection dropped, with `half` the runs of odd seeds;
# every fourth seed plays a debug build, with the testers' tools, and another fourth a new player, from the tutorial's
# first step. A run that fails, hangs or draws a sanitizer report keeps its output in build/monkey/, and its picture of
# the failure in a folder named as the log; the last lines sum up the runs and the windows and scenes that they
# reached, and the status is 0 only when every run passed.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
first=${1:?first seed} seeds=${2:?number of seeds} moves=${3:?moves per place} faults=${4:-}
case $faults in '' | faults | half) ;; *) echo "the fourth argument is faults or half" >&2 && exit 2 ;; esac
# Another preset (FARHOLD_PRESET=dev) gives a quicker look, without the sanitizers; MONKEY_GAMES=3 plays fewer at once.
preset=${FARHOLD_PRESET:-sanitize} games=${MONKEY_GAMES:-4}
out=$root/build/monkey
FARHOLD_PRESET=$preset "$root/run" build driver || exit
mkdir -p "$out"
summary=$out/summary-$first${faults:+-$faults}.txt
export LSAN_OPTIONS=suppressions=$root/tests/leaks.supp:print_suppressions=0

play() {
    local place=$1 seed=$2 disturb= tutorial=
    [ "$faults" = faults ] || { [ "$faults" = half ] && [ $((seed % 2)) = 1 ]; } && disturb=faults
    [ $((seed % 4)) != 1 ] || tutorial=tutorial
    local log="$out/$place-$seed${disturb:+-faults}.log" shots="$out/$place-$seed${disturb:+-faults}"
    {
        [ $((seed % 4)) != 3 ] || echo tester
        if [ -n "$tutorial" ]; then
            # A new player, from the tutorial's first words, or from the map that its third step enters.
            printf 'tutorial\nuntil "Dialogue/Chating/NextBtn"\n'
            [ "$place" = home ] || printf '%s\n' 'tap NextBtn' 'until Lbl_Content "Engines are cold*"' 'tap NextBtn' \
                'tap NextBtn' 'until "Mask/MaskCircle/CircleAnchor/Scale/CircleLine"' 'tap MaskTrigger' 'until Galaxy_Camera'
        else
            echo 'until HeliumPlant'
            echo 'wait 3'
            [ "$place" = home ] || printf 'tap-if Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3\n'
        fi
        echo "monkey $seed $moves $disturb"
    } | (cd "$root" && timeout $((600 + moves)) "build/$preset/driver" --shots "$shots" -) >"$log" 2>&1
    local status=$?
    # A run's report: its first line, and the lists that the summary counts.
    local report
    report=$(sed -n '/^monkey [0-9]*:/,$p' "$log" | grep -E '^(monkey|  (unvisited:|places:|tutorial:|missed ))')
    if [ $status = 0 ] && ! grep -qE 'Sanitizer|runtime error' "$log"; then
        echo "passed $place $seed${disturb:+ faults}${tutorial:+ tutorial}: $report"
        rm -rf "$log" "$shots"
    else
        echo "FAILED $place $seed${disturb:+ faults}${tutorial:+ tutorial} (status $status): $log"
        [ -z "$report" ] || echo "$report"
    fi
}
export -f play
export root out moves faults preset

start=$(date +%s)
for seed in $(seq "$first" $((first + seeds - 1))); do printf '%s %s\n' home "$seed" galaxy "$seed"; done |
    xargs -P "$games" -L 1 bash -c 'play "$@"' _ | tee "$summary"

# How many runs reached each window and place, and the scenes and pop-ups that no run reached.
tally() {
    tr ',' '\n' | sed 's/^ *//; /^$/d' | sort | uniq -c | sort -rn |
        awk '{n = $1; $1 = ""; printf "%s%s (%d)", (NR > 1 ? ", " : ""), substr($0, 2), n} END {print ""}'
}
runs=$(grep -c '^  unvisited:' "$summary")
echo "windows: $(sed -n 's/.*; windows //p' "$summary" | tally)"
echo "places: $(sed -n 's/^  places: //p' "$summary" | tally)"
echo "reached by no run: $(sed -n 's/^  unvisited: //p' "$summary" | tr ',' '\n' | sed 's/^ *//; /^$/d' | sort |
    uniq -c | awk -v runs="$runs" '$1 == runs {$1 = ""; printf "%s%s", (n++ ? ", " : ""), substr($0, 2)} END {print ""}')"
passed=$(grep -c ^passed "$summary")
echo "$passed of $((2 * seeds)) runs of $moves moves${faults:+ ($faults with faults)} passed in $(($(date +%s) - start)) s"
[ "$passed" = $((2 * seeds)) ]
