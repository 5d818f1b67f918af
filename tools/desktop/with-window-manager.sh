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
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
