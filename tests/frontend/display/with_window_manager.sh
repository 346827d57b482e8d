#!/bin/sh
# Runs a command on the X display (DISPLAY) with the openbox window manager
# managing its windows, as a desktop would: title bars, maximise and restore.
# openbox gets a configuration folder of its own, so that the user's does not
# count; it is stopped when the command ends, and the command's status is
# the script's.
set -u
config=$(mktemp -d) || exit 1
XDG_CONFIG_HOME=$config openbox --sm-disable >"$config/openbox.log" 2>&1 &
wm=$!
# Up once it has named itself on the root window.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$wm" 2>/dev/null; then
    echo "openbox did not start:" >&2
    cat "$config/openbox.log" >&2
    kill "$wm" 2>/dev/null
    rm -rf "$config"
    exit 1
  fi
  sleep 0.1
done
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
rm -rf "$config"
exit "$status"
