#!/usr/bin/env bash
# A whole evening's work on a camera-sized photo, with mouse and keyboard.
source "$(dirname "$0")/desktop.sh"

# A maximized picture lends its title to the main window, where the test can read it.
expectPicture() { expectWindow "Kestrovane - \[$1\]"; }
# chooseTool MNEMONIC TITLE: from the Tools menu, which hands the keyboard to the tool's options.
chooseTool() { press alt+t "$1" && expectWindow "$2"; }
# isColor FILE X Y COLOUR
isColor() { convert "$1" -alpha off -crop "1x1+$2+$3" +repage -fuzz 4% -fill white -opaque "$4" -fill black +opaque white -format '%[fx:mean]' info: | grep -qx 1; }
expectColor() { isColor "$@" || fail "$1 has not $4 at $2, $3, but $(convert "$1" -format "%[pixel:p{$2,$3}]" info:)"; }

convert -size 6000x4000 xc:'rgb(100,100,100)' -fill 'rgb(0,0,120)' -draw 'circle 3000,2000 3000,2080' photo.jpg
# A frame 921 pixels high, 59 above the bottom: its client area lies from 64 to 960 from the top, where the
# clicks below go.
setting MAIN_WINDOW "0 0.0576171875 0.75 0.8994140625"
setting GlobalDialogWindowPos "0.7 0.6 0.3 0.3"
setting CONFIG_NEWWINBRIGHTNESSETTING 0
setting CONFIG_NEWWINSIZING 0
CUPS_SERVER=$(SPOOLER_OWNER=$$ "$here/../support/start-spooler" . office)
startDesktop
startEditor -ENGLISH
expectWindow Kestrovane

step "Open the photo"
press ctrl+l
expectWindow "Load Picture"
typeText "$folder/photo.jpg"
press Return
expectWindow Kestrovane
moveTo 300 98 && xdotool click --repeat 2 --delay 80 1
expectPicture "... 1:1 - */photo.jpg 6000\*4000\*24"

step "Scroll and zoom, until the blue disc is in the middle at 1:1"
moveTo 520 520 && xdotool click 4 click 4
press alt+v f
expectPicture "... 1:8 *"
press ctrl+1
expectPicture "... 1:1 *"

step "Copy some blue with the brush stamp"
chooseTool s "Brush Tool"
xdotool keydown ctrl && click 520 520 && xdotool keyup ctrl
drag 300 400 310 400 320 400
expectPicture "\*.. *"

step "Protect a rectangle, and brighten the rest"
chooseTool r "Lasso Tool"
drag 260 360 380 440 400 480
expectPicture "\*.\* *"
press shift+m
expectPicture "\*\*\* *"
press alt+a b Up Up Up Return

step "Add a text, and undo and redo it"
chooseTool t "Text Tool"
press ctrl+a
typeText "Kestrel"
press Return
click 680 640
expectPicture "*"
press ctrl+z ctrl+shift+z

step "Crop and scale"
chooseTool r "Lasso Tool"
drag 220 320 500 500 819 719
expectPicture "*"
press alt+m Right c
expectPicture "* 600\*400\*24"
press alt+a s h
expectPicture "* 300\*200\*24"

step "Save as PNG"
press ctrl+shift+s
expectWindow "Save Picture"
typeText "$folder/result.png"
press Return
expectPicture ".\*\* */result.png *"
expectColor result.png 45 40 'rgb(0,0,120)'
expectColor result.png 80 70 'rgb(100,100,100)'
expectColor result.png 250 50 'rgb(200,200,200)'
expectColor result.png 152 97 'rgb(100,100,220)'
convert result.png -alpha off -crop 60x30+200+145 -format '%[fx:minima < 0.2]' info: | grep -qx 1 || fail "the text is missing"

step "Make a tiled picture of two"
press alt+t Up Return
expectWindow "Tiled Picture"
click 251 504 && click 431 504 && click 431 504
click 481 747
expectWindow Kestrovane

step "Print it"
press alt+p p
expectWindow Print
press Return
eventually test -e job-1.pdf
pdfimages -list job-1.pdf | grep -Eq 'image +128 +64 ' || fail "the printed page lacks the tiled picture"
expectWindow Kestrovane

step "Let F7 load a picture"
click 213 72 && press c
expectWindow Shortcuts
press F7
click 735 454 && click 737 692
expectWindow Kestrovane

step "Quit with unsaved changes, and save them"
press ctrl+Tab alt+a s h ctrl+q
expectWindow "Close Window"
press alt+y
expectCleanExit
[[ $(identify -format %wx%h result.png) == 150x100 ]] || fail "the last change was not saved"

step "Start again in German"
startEditor -DEUTSCH
expectWindow Kestrovane
press F7
expectWindow "Bild Laden"
press Escape
expectWindow Kestrovane
press ctrl+q
expectCleanExit
