#!/usr/bin/env bash
# Long monkey runs under ASan and UBSan: tests/monkey.sh FIRST_SEED SEEDS MOVES [faults]
# Each seed plays MOVES random moves in the home base and as many from the galaxy map, four games at a time. A run
# that fails, hangs or draws a sanitizer report keeps its output in build/monkey/; the last line sums them up.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
first=${1:?first seed} seeds=${2:?number of seeds} moves=${3:?moves per place} faults=${4:-}
out=$root/build/monkey
FARHOLD_PRESET=sanitize "$root/run" build driver || exit
mkdir -p "$out"
summary=$out/summary-$first${faults:+-faults}.txt
export LSAN_OPTIONS=suppressions=$root/tests/leaks.supp:print_suppressions=0

play() {
    local place=$1 seed=$2 log="$out/$1-$2${faults:+-faults}.log"
    {
        echo 'until HeliumPlant'
        echo 'wait 3'
        [ "$place" = home ] || printf 'tap-if Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3\n'
        echo "monkey $seed $moves $faults"
    } | (cd "$root" && timeout $((600 + moves / 2)) build/sanitize/driver -) >"$log" 2>&1
    local status=$?
    if [ $status = 0 ] && ! grep -qE 'Sanitizer|runtime error' "$log"; then
        echo "passed $place $seed: $(grep -h '^monkey' "$log")"
        rm "$log"
    else
        echo "FAILED $place $seed (status $status): $log"
    fi
}
export -f play
export root out moves faults

start=$(date +%s)
for seed in $(seq "$first" $((first + seeds - 1))); do printf '%s %s\n' home "$seed" galaxy "$seed"; done |
    xargs -P 4 -L 1 bash -c 'play "$@"' _ | tee "$summary"
echo "$(grep -c ^passed "$summary") of $((2 * seeds)) runs of $moves moves${faults:+ with faults}" \
    "passed in $(($(date +%s) - start)) s"
