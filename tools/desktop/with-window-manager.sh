#!/bin/bash
# Runs a command on the current X display under a window manager (openbox), as
# every user's desktop has one: activation, focus, stacking and the size a
# window is given are the window manager's there, not the program's.
# Usage: with-window-manager.sh COMMAND [ARG...]
# The command starts only once openbox manages the display (openbox runs its
# --startup command when it does), and openbox ends with the command.
set -u
: "${DISPLAY:?with-window-manager.sh needs an X display}"
ready=$(mktemp -d)
trap 'rm -rf "$ready"' EXIT
# A configuration of our own: the user's or the machine's openbox settings
# (autostart programs, key bindings) have no place in a test's desktop.
export XDG_CONFIG_HOME=$ready/config XDG_CONFIG_DIRS=/etc/xdg
mkdir -p "$XDG_CONFIG_HOME"
openbox --sm-disable --startup "touch $ready/managing" >"$ready/openbox.log" 2>&1 &
wm=$!
until [ -e "$ready/managing" ]; do
    if ! kill -0 "$wm" 2>/dev/null; then
        echo "openbox did not start on $DISPLAY:" >&2
        cat "$ready/openbox.log" >&2
        exit 1
    fi
    # openbox signals by creating the file; poll it without a fixed count.
    sleep 0.05
done
started=$SECONDS
"$@"
status=$?
# What the window manager spent shows next to a failure: a desktop that
# stopped answering (openbox has been seen to spin in its event loop) reads
# as many seconds of its CPU against the command's time.
if read -r -a stat < "/proc/$wm/stat" 2>/dev/null; then
    per_second=$(getconf CLK_TCK)
    tenths=$(( (stat[13] + stat[14]) * 10 / per_second ))
    echo "openbox: $((tenths / 10)).$((tenths % 10)) s of CPU while the command ran $(( SECONDS - started )) s" >&2
fi
# openbox has nothing to save (no session, a configuration of our own), and
# one caught spinning does not end on TERM: it is ended outright, so that a
# test never waits on its desktop after it is done.
kill -KILL "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
