#!/usr/bin/env bash
# The first start asks for the language; the second finds language and window place kept.
source "$(dirname "$0")/desktop.sh"

if output=$(env -u DISPLAY "$program" 2>&1); then fail "it started without a display"; fi
[[ $output == "kestrovane: cannot open a display" ]] || fail "without a display it said: $output"

isMainWindow() { eval "$(xdotool getactivewindow getwindowgeometry --shell)" && ((WIDTH > 700)); }
place() { xdotool getactivewindow getwindowgeometry | tail -n 2; }
hasSize() { place | grep -q "$1"; }

startDesktop
head -c 5000 /dev/urandom >Kestr200.cfg
startEditor
expectWindow Kestrovane
press Tab Return
eventually isMainWindow
xdotool getactivewindow windowmove 159 108 windowsize 960 768
eventually hasSize 960x768
before=$(place)
press ctrl+q
expectCleanExit

startEditor
eventually isMainWindow
[[ $(place) == "$before" ]] || fail "the window moved from $before to $(place)"
press ctrl+l
expectWindow "Bild Laden"
press Escape
expectWindow Kestrovane
press alt+F4
expectCleanExit
