#!/usr/bin/env bash
# The floating panels stay above the main window. They can be minimised on their own, and go with it.
source "$(dirname "$0")/desktop.sh"

isShown() { xdotool search --onlyvisible --name "^$1\$"; }
isHidden() { ! isShown "$1"; }
windowOf() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }
# The names of the windows from the bottom up, each followed by a comma.
stacking() {
    for window in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'); do
        printf '%s,' "$(xdotool getwindowname "$window")"
    done
}
isAtTheBottom() { [[ $(stacking) == "$1,"* ]]; }

setting DEBUGTOOL_DICTIONARY_Display 8
startDesktop
startEditor -ENGLISH
expectWindow Kestrovane
eventually isShown Debug
eventually isShown "Brush Tool"

step "A click in the main window leaves the panels above it"
main=$(windowOf Kestrovane)
click 500 640
eventually isAtTheBottom Kestrovane

step "Minimise the tool options, and choose a tool to bring them back"
xdotool windowminimize "$(windowOf "Brush Tool")"
eventually isHidden "Brush Tool"
isShown Kestrovane >/dev/null || fail "the main window went with the tool options"
press alt+t s
expectWindow "Brush Tool"
eventually isAtTheBottom Kestrovane

step "Minimise the main window, and restore it with its panels"
xdotool windowminimize "$main"
eventually isHidden Debug
eventually isHidden "Brush Tool"
xdotool windowactivate "$main"
eventually isShown Debug
eventually isShown "Brush Tool"
expectWindow Kestrovane
press ctrl+q
expectCleanExit
