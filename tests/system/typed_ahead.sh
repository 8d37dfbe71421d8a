#!/usr/bin/env bash
# Keys typed while the editor turns a camera-sized photo reach what they were typed for, as if typed later.
source "$(dirname "$0")/desktop.sh"

# As a quick typist would, while the photo is being turned.
typeAhead() { xdotool key --delay 30 "$@"; }
typePathAhead() { xdotool type --delay 30 -- "$1"; }
# clickAhead X Y ...: clicks at each place in turn, as quickly as a hand moves.
clickAhead() {
    while (($#)); do
        xdotool mousemove "$1" "$2" click 1 sleep 0.1
        shift 2
    done
}
# A maximized picture lends its title to the main window, where the test can read it.
expectPicture() { expectWindow "Kestrovane - \[$1\]"; }
# Turns the picture in front by 45 degrees in place, which keeps the editor busy for a few seconds.
startTurn() {
    press ctrl+d
    expectWindow "Rotate Picture"
    press Return
    eventually isActive Kestrovane*
}
# Waits until the editor has answered everything typed so far.
isIdle() { [[ $(ps -o stat= -p "$editor") == S* ]] && sleep 0.3 && [[ $(ps -o stat= -p "$editor") == S* ]]; }
settled() { eventually isIdle; }

convert -size 6000x4000 xc:'rgb(100,100,100)' -fill 'rgb(0,0,120)' -draw 'circle 3000,2000 3000,2080' camera.jpg
convert -size 40x30 xc:'rgb(10,200,10)' behind.bmp
convert -size 3000x2000 gradient:red-blue gradient.jpg
setting MAIN_WINDOW "0 0.0576171875 0.75 0.8994140625"
setting ROTATEDIALOG_WINKEL 45
setting ROTATEDIALOG_NEWWIN 0
setting CONFIG_PICMODIFIEDWARNING 1
startDesktop

# Each case starts afresh with the photo in front of a small picture, maximized.
begin() {
    step "$1"
    cp camera.jpg photo.jpg
    startEditor -ENGLISH "$folder/behind.bmp" "$folder/${2:-photo.jpg}"
    expectWindow Kestrovane
    # The pictures of the command line open a moment after the main window.
    for ((tries = 0; tries < 20; ++tries)); do
        settled
        isActive "Kestrovane - *" && break
        click 922 119
    done
    expectPicture "... 1:1 - */${2:-photo.jpg} ${3:-6000\*4000}\*24"
}
isAsking() { isActive "Close Window"; }
# Quits, and keeps no change.
end() {
    settled
    press ctrl+q
    for ((tries = 0; tries < 5; ++tries)); do
        isGone && break
        if isAsking; then press alt+n; else sleep 0.2; fi
    done
    expectCleanExit
}

# expectNewPicture WIDTHxHEIGHT: the picture in front is a new colour picture of that size.
expectNewPicture() {
    settled
    rm -f new.bmp
    press ctrl+shift+s
    expectWindow "Save Picture"
    typeText "$folder/new.bmp"
    press Return
    eventually test -s new.bmp
    [[ $(identify -format %wx%h new.bmp) == "$1" ]] || fail "the new picture is $(identify -format %wx%h new.bmp)"
    (($(od -An -tu2 -j28 -N2 new.bmp) == 24)) || fail "the new picture is not in colour"
}

# The turn takes less time than the keys take to type: the editor is stopped while they are typed.
begin "a. New Picture, Tab 8 0 0 Tab 3 0 0 Return during a turn"
startTurn
kill -STOP "$editor"
typeAhead ctrl+n Tab 8 0 0 Tab 3 0 0 Return
kill -CONT "$editor"
expectNewPicture 800x300
end

begin "b. Save As, a whole path and Return during a turn"
startTurn
kill -STOP "$editor"
typeAhead ctrl+shift+s
typePathAhead "$folder/typed1.bmp"
typeAhead Return
kill -CONT "$editor"
eventually test -s typed1.bmp
end

begin "c. Close, y, and Save for the picture behind during a turn"
rm behind.bmp
startTurn
kill -STOP "$editor"
typeAhead ctrl+shift+q y ctrl+s
kill -CONT "$editor"
eventually test -s behind.bmp
[[ $(identify -format %wx%h behind.bmp) == 40x30 ]] || fail "the picture behind was saved wrong"
end

begin "d. The Rotate dialog's shortcut, then Alt+F during a turn"
startTurn
kill -STOP "$editor"
typeAhead ctrl+d alt+f
kill -CONT "$editor"
expectWindow "Rotate Picture"
settled
isActive "Rotate Picture" || fail "Alt+F took the keyboard from the dialog"
press Escape
expectWindow "Kestrovane - *"
end

# Where the New Picture dialog shows its OK button, and the File menu its New Picture item. The dialog offers
# the size of the picture made last, in case a.
newPictureOk=(482 593)
begin "f. New Picture's shortcut, then a click on its OK during a turn"
startTurn
kill -STOP "$editor"
typeAhead ctrl+n
clickAhead "${newPictureOk[@]}"
kill -CONT "$editor"
expectNewPicture 800x300
end

begin "g. Clicks on File, New Picture and OK during a turn"
startTurn
kill -STOP "$editor"
clickAhead 37 72 90 115 "${newPictureOk[@]}"
kill -CONT "$editor"
expectNewPicture 800x300
end

# Qt drops a click over a window that a modal window blocks, as soon as it reads it.
begin "h. Clicks on the Rotate dialog's OK and then on the Text tool, while the editor is stopped"
press ctrl+d
expectWindow "Rotate Picture"
kill -STOP "$editor"
clickAhead 483 557 23 222
kill -CONT "$editor"
expectPicture "\*.. 1:1 - */photo.jpg 7070\*7070\*24"
eventually xdotool search --onlyvisible --name "^Text Tool\$"
end

textField() {
    press ctrl+a ctrl+c
    xclip -o -selection clipboard
}
begin "e. Esc in the Text tool page followed by letters, while the editor is stopped"
press alt+t t
expectWindow "Text Tool"
before=$(textField)
kill -STOP "$editor"
typeAhead Escape x y z
kill -CONT "$editor"
expectWindow "Kestrovane - *"
settled
press alt+t t
expectWindow "Text Tool"
[[ $(textField) == "$before" ]] || fail "the letters typed after Esc reached the text field: '$(textField)'"
press Escape
end

begin "i. A file name that does not exist, and Return"
press ctrl+l
expectWindow "Load Picture"
typeText nosuchfile.png
press Return
# The editor says so, and goes on while its timers tick.
sleep 3
kill -0 "$editor" || fail "the editor ended after saying that the file does not exist"
press Return
expectWindow "Load Picture"
press Escape
end

# Where the New Picture dialog shows its Width field and its Cancel button.
newPictureWidth=(534 507)
newPictureCancel=(567 593)
begin "j. A right click on the Width field, then Esc End BackSpace 5 Return, while the editor is stopped"
press ctrl+n
expectWindow "New Picture"
kill -STOP "$editor"
xdotool mousemove "${newPictureWidth[@]}" click 3 sleep 0.1
typeAhead Escape End BackSpace BackSpace BackSpace 5 Return
kill -CONT "$editor"
# Esc closes the field's menu, and the keys behind it change the field, not the dialog.
expectNewPicture 5x300
end

# viewOf: a part of the maximized picture that no panel covers.
viewOf() { import -window root -crop 150x300+120+150 "$1"; }
scrolled() { (($(compare -metric AE "$1" "$2" null: 2>&1) > 0)); }
begin "k. The wheel over a picture scrolls it, whether the editor is idle or stopped" gradient.jpg 3000\*2000
moveTo 300 700
viewOf before.png
xdotool click 4 sleep 0.1 click 4
settled
viewOf idle.png
scrolled before.png idle.png || fail "the wheel scrolled nothing"
kill -STOP "$editor"
xdotool click 4 sleep 0.1 click 4
kill -CONT "$editor"
settled
viewOf busy.png
scrolled idle.png busy.png || fail "the wheel turned while the editor was stopped scrolled nothing"
end

begin "l. Save As with dead keys on a German keyboard, while the editor is stopped"
setxkbmap de
kill -STOP "$editor"
typeAhead ctrl+shift+s
typePathAhead "$folder/"
typeAhead dead_circumflex e dead_acute a
typePathAhead ".bmp"
typeAhead Return
kill -CONT "$editor"
eventually test -s "$folder/êá.bmp"
setxkbmap us
end

# The Text Tool page's text field, on the screen.
textFieldPlace() {
    xwininfo -id "$(xdotool search --onlyvisible --name '^Text Tool$' | head -n 1)" |
        awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4} END {print x + 209, y + 21}'
}
begin "m. Cancel in New Picture, then a double click into the Text Tool page and End Q, while the editor is stopped"
press alt+t t
expectWindow "Text Tool"
before=$(textField)
read -r fieldX fieldY < <(textFieldPlace)
press ctrl+n
expectWindow "New Picture"
kill -STOP "$editor"
clickAhead "${newPictureCancel[@]}"
xdotool mousemove "$fieldX" "$fieldY" click --repeat 2 --delay 80 1
typeAhead End q
kill -CONT "$editor"
expectWindow "Text Tool"
settled
[[ $(textField) == "${before}q" ]] || fail "the field has '$(textField)' after the click"
end
