#!/usr/bin/env bash
# The main window's place is that of its frame, title bar and borders included, and it is stored back as it was
# found, start after start. A place against an edge of the screen keeps the whole frame on it.
# The second argument names the window manager: openbox when it is missing, none for no window manager. Some
# tell the size of their frame only once they have put it around the window.
source "$(dirname "$0")/desktop.sh"

mainPlace() { frame "$(xdotool search --onlyvisible --name '^Kestrovane$' | head -n 1)"; }
isPlaced() { [[ $(mainPlace) == $1 ]]; }
# Some window managers give the keyboard to the tool options rather than to the main window; both take Ctrl+Q.
hasKeyboard() { [[ $(xdotool getwindowfocus -f getwindowpid 2>/dev/null) == "$editor" ]]; }

# startOnce FRAME: one start from the stored place, which must give that frame, and the end that stores it. The
# frame found is kept in `shown`.
startOnce() {
    startEditor -ENGLISH
    eventually isPlaced "$1"
    shown=$(mainPlace)
    eventually hasKeyboard
    press ctrl+q
    expectCleanExit
}

# No window may cover the task bar of icewm, so without it one can take the whole screen.
if [[ ${2:-} == icewm ]]; then mkdir .icewm && echo ShowTaskBar=0 >.icewm/preferences; fi
startDesktop 1600x1000 "${2:-openbox}"
# The stored place counts from the lower left corner, the frame's from the upper left one. Too narrow a window
# grows to what its panels need.
while IFS='|' read -r place frame back; do
    step "Start at $place"
    rm -f Kestr200.cfg
    setting MAIN_WINDOW "$place"
    startOnce "$frame"
    # shellcheck disable=SC2053
    [[ $(stored MAIN_WINDOW) == $back ]] || fail "$place was stored back as $(stored MAIN_WINDOW)"
done <<'PLACES'
0.01 0.02 0.75 0.9|16,80 1200x900|0.010000 0.020000 0.750000 0.900000
0 0 0.5 0.9|0,100 800x900|0.000000 0.000000 0.500000 0.900000
1 1 0.75 0.9|400,0 1200x900|0.250000 0.100000 0.750000 0.900000
0 0 1 1|0,0 1600x1000|0.000000 0.000000 1.000000 1.000000
-0.1 0 0.001 2|0,0 *x1000|0.000000 0.000000 0.* 1.000000
PLACES

# Each start from the place that the one before stored. Half the screen's height is too little for the panels:
# that frame grows downward from the upper edge, by its title bar and borders as well.
while IFS='|' read -r place frame; do
    rm -f Kestr200.cfg
    setting MAIN_WINDOW "$place"
    for start in 1 2 3 4 5; do
        step "Start $start from $place"
        startOnce "${first:-$frame}"
        first=${first:-$shown}
        kept=${kept:-$(stored MAIN_WINDOW)}
        [[ $(stored MAIN_WINDOW) == "$kept" ]] || fail "start $start from $place stored $(stored MAIN_WINDOW)"
    done
    unset first kept
done <<'PLACES'
0.01 0.02 0.75 0.9|16,80 1200x900
0.5 0.5 0.5 0.5|800,0 800x*
PLACES
