#!/usr/bin/env bash
# The main window's place is that of its frame, title bar and borders included, and it is stored back as it was
# found. A place against an edge of the screen keeps the whole frame on it.
source "$(dirname "$0")/desktop.sh"

mainPlace() { frame "$(xdotool search --onlyvisible --name '^Kestrovane$' | head -n 1)"; }
isPlaced() { [[ $(mainPlace) == $1 ]]; }

startDesktop 1600x1000
# The stored place counts from the lower left corner, the frame's from the upper left one. Too narrow a window
# grows to what its panels need.
while IFS='|' read -r place frame back; do
    step "Start at $place"
    rm -f Kestr200.cfg
    setting MAIN_WINDOW "$place"
    startEditor -ENGLISH
    expectWindow Kestrovane
    eventually isPlaced "$frame"
    press ctrl+q
    expectCleanExit
    # shellcheck disable=SC2053
    [[ $(stored MAIN_WINDOW) == $back ]] || fail "$place was stored back as $(stored MAIN_WINDOW)"
done <<'PLACES'
0.01 0.02 0.75 0.9|16,80 1200x900|0.010000 0.020000 0.750000 0.900000
0 0 0.5 0.9|0,100 800x900|0.000000 0.000000 0.500000 0.900000
1 1 0.75 0.9|400,0 1200x900|0.250000 0.100000 0.750000 0.900000
0 0 1 1|0,0 1600x1000|0.000000 0.000000 1.000000 1.000000
-0.1 0 0.001 2|0,0 *x1000|0.000000 0.000000 0.* 1.000000
PLACES
