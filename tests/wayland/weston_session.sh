#!/usr/bin/env bash
# Runs a command on a private headless Wayland desktop: Weston (headless backend, pixman, its
# screenshooter on), a session bus and the accessibility bus, all in a fresh runtime folder and
# home. Everything started here is ended by its PID when the command ends.
#   weston_session.sh [--xwayland] COMMAND [ARGS...]
# With --xwayland, Weston also runs an X server (XWayland) and DISPLAY names it.
set -euo pipefail
xwayland=()
if [ "${1:-}" = --xwayland ]; then
  xwayland=(--xwayland)
  shift
fi

session=$(mktemp -d "${TMPDIR:-/tmp}/vendilo-wayland.XXXXXX")
chmod 700 "$session"
pids=()
stop() {
  local pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[$i]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$session"
}
trap stop EXIT

wait_for() {
  for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done
  echo "weston_session: $2 did not start" >&2
  [ -f "$session/weston.log" ] && cat "$session/weston.log" >&2
  exit 3
}

mkdir -m 700 "$session/run" "$session/home"
export XDG_RUNTIME_DIR="$session/run" HOME="$session/home" XDG_CONFIG_HOME="$session/home/.config"
export XDG_CACHE_HOME="$session/home/.cache" XDG_DATA_HOME="$session/home/.local/share"
export GSETTINGS_BACKEND=memory
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# A plain background and no panel: every other pixel on the output is a client's.
cat >"$session/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff204060
panel-position=none
locking=false
INI
export WESTON_SESSION_BACKGROUND=204060
weston --backend=headless-backend.so --use-pixman --debug --width=1024 --height=768 \
  --config="$session/weston.ini" --socket=vendilo-test "${xwayland[@]}" >"$session/weston.log" 2>&1 &
pids+=($!)
wait_for '[ -S "$XDG_RUNTIME_DIR/vendilo-test" ]' Weston
export WAYLAND_DISPLAY=vendilo-test
if [ ${#xwayland[@]} -gt 0 ]; then
  wait_for 'grep -q "xserver listening on display" "$session/weston.log"' XWayland
  DISPLAY=$(grep -o "xserver listening on display :[0-9]*" "$session/weston.log" | grep -o ":[0-9]*$")
  export DISPLAY
fi

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$session/bus" >/dev/null 2>&1 &
pids+=($!)
wait_for '[ -s "$session/bus" ]' "the session bus"
DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$session/bus")"
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
pids+=($!)
wait_for 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress >/dev/null 2>&1' "the accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WESTON_SESSION_DIR="$session"

"$@"
