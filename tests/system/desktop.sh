# Sourced by the system tests: a private X server with a window manager, and words to work the real program.
# The test's first argument is the program. Steps wait for what they expect, never for a fixed time.

set -euo pipefail
program=$1
here=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")
folder=$(mktemp -d)
cd "$folder"
export HOME=$folder XDG_RUNTIME_DIR=$folder XDG_CONFIG_HOME=$folder LC_ALL=C.UTF-8
export LSAN_OPTIONS=suppressions=$here/leaks.txt:print_suppressions=0
export CUPS_SERVER=$folder/no-spooler
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

finish() {
    local status=$?
    if ((status != 0)) && [[ -n ${KESTROVANE_SCREENSHOTS:-} ]]; then
        import -window root "$KESTROVANE_SCREENSHOTS/failed.png" || true
    fi
    # shellcheck disable=SC2046
    kill $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$folder"
    exit "$status"
}
trap finish EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually COMMAND...: repeats the command until it succeeds.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waited in vain for: $* (the active window is '$(activeTitle)')"
        sleep 0.05
    done
}

# A window manager is ready once it says that it tells the size of its frames. Some say first that they support
# a few other things.
isManaged() { xprop -root _NET_SUPPORTED | grep -q _NET_FRAME_EXTENTS; }

# startDesktop [WIDTHxHEIGHT [WINDOW_MANAGER]]: openbox unless another is named, none for no window manager.
startDesktop() {
    # A server resets itself when its last client leaves, and refuses the next one meanwhile: without a window
    # manager, that is the editor at its end.
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>display 2>/dev/null &
    eventually test -s display
    DISPLAY=:$(<display)
    export DISPLAY
    case ${2:-openbox} in
        none) ;;
        openbox)
            openbox --startup "touch $folder/managed" >/dev/null 2>&1 &
            eventually test -e managed
            ;;
        *)
            "$2" >/dev/null 2>&1 &
            eventually isManaged
            ;;
    esac
}

startEditor() {
    "$program" -CONFIGPATH "$folder" "$@" &
    editor=$!
}

isGone() { ! kill -0 "$editor"; }
expectCleanExit() {
    eventually isGone
    wait "$editor" || fail "the editor ended with status $?"
}

# frame WINDOW: the window's place with the title bar and borders of the window manager, as X,Y WIDTHxHEIGHT
# from the top left corner of the screen.
frame() {
    local left right top bottom x y width height
    # Without a window, xwininfo would wait for one to be clicked.
    [[ -n $1 ]] || return 1
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //; s/,//gp')
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {print "x=" $4} /Absolute upper-left Y:/ {print "y=" $4}
                                      / Width:/ {print "width=" $2} / Height:/ {print "height=" $2}')"
    echo "$((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom))"
}

# The title of the window that has the keyboard. The window manager names a window active a moment before it
# has given it the keyboard, and a key typed in that moment goes elsewhere.
activeTitle() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || return 0
    [[ $(xdotool getwindowfocus -f 2>/dev/null) == "$active" ]] || return 0
    xdotool getwindowname "$active" 2>/dev/null || true
}
isActive() { [[ $(activeTitle) == $1 ]]; }
# expectWindow PATTERN: waits until a window with such a title has the keyboard.
expectWindow() { eventually isActive "$1"; }

press() { xdotool key --delay 60 "$@"; }
typeText() { xdotool type --delay 20 -- "$1"; }

# setting KEY VALUE: adds an entry to the configuration file.
setting() { printf '"%s"="%s"\n' "$1" "$2" | LC_ALL=C tr '\000-\177' '\200-\377' >>Kestr200.cfg; }
# stored KEY: the value of an entry of the configuration file.
stored() { LC_ALL=C tr '\200-\377' '\000-\177' <Kestr200.cfg | sed -n "s/^\"$1\"=\"\(.*\)\"\$/\1/p"; }

moveTo() { xdotool mousemove "$1" "$2" sleep 0.1; }
click() { moveTo "$1" "$2" && xdotool click 1 sleep 0.1; }
# drag X Y X Y ...
drag() {
    moveTo "$1" "$2" && xdotool mousedown 1
    while shift 2 && (($#)); do moveTo "$1" "$2"; done
    xdotool mouseup 1 sleep 0.1
}

# step NAME: says where the test is; with KESTROVANE_SCREENSHOTS set to a folder, also what the screen shows.
step() {
    echo "$1"
    [[ -z ${KESTROVANE_SCREENSHOTS:-} ]] || import -window root "$KESTROVANE_SCREENSHOTS/$((++steps)).png"
}
steps=0
