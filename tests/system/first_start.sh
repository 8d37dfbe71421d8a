#!/usr/bin/env bash
# The first start asks for the language; the second finds language and window place kept.
source "$(dirname "$0")/desktop.sh"

if output=$(env -u DISPLAY "$program" 2>&1); then fail "it started without a display"; fi
[[ $output == "kestrovane: cannot open a display" ]] || fail "without a display it said: $output"

place() { frame "$(xdotool getactivewindow)"; }
isPlaced() { [[ $(place) == $1 ]]; }

startDesktop
head -c 5000 /dev/urandom >Kestr200.cfg
startEditor
expectWindow Kestrovane
press Tab Return
eventually isPlaced "* 853x*"
# A frame that six decimals of the screen size can hold exactly. The window is moved and sized without it.
read -r left right top bottom < <(xprop -id "$(xdotool getactivewindow)" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
xdotool getactivewindow windowmove $((160 + left)) $((128 + top)) \
    windowsize $((960 - left - right)) $((768 - top - bottom))
eventually isPlaced "160,128 960x768"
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
