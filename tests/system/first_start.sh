#!/usr/bin/env bash
# The first start asks for the language; the second finds language and window place kept.
source "$(dirname "$0")/desktop.sh"

if output=$(env -u DISPLAY "$program" 2>&1); then fail "it started without a display"; fi
[[ $output == "kestrovane: cannot open a display" ]] || fail "without a display it said: $output"

place() { xdotool getactivewindow getwindowgeometry | tail -n 2; }
isPlaced() { [[ $(place) == $1 ]]; }

startDesktop
head -c 5000 /dev/urandom >Kestr200.cfg
startEditor
expectWindow Kestrovane
press Tab Return
eventually isPlaced "* 853x*"
# A place that six decimals of the screen size can hold exactly.
xdotool getactivewindow windowmove 160 128 windowsize 960 768
eventually isPlaced "* 960x768"
before=$(place)
press ctrl+q
expectCleanExit

startEditor
eventually isPlaced "$before"
press ctrl+l
expectWindow "Bild Laden"
press Escape
expectWindow Kestrovane
press alt+F4
expectCleanExit
