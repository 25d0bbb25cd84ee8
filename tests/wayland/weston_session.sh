#!/usr/bin/env bash
# Runs a command on a private headless Wayland desktop: Weston (headless backend, pixman, its
# screenshooter on), a session bus and the accessibility bus, all in a fresh runtime folder and
# home. Everything started here is ended by its PID when the command ends.
#   weston_session.sh [--xwayland | --keyboard | --x11] COMMAND [ARGS...]
# With --xwayland, Weston also runs an X server (XWayland) and DISPLAY names it. With --keyboard,
# Weston runs as a window of a private X server (Xvfb), whose keyboard is its seat's: keys sent
# to that server (its display is WESTON_SESSION_KEYBOARD) reach Weston's clients. With --x11
# there is no Weston: the private X server alone, named by DISPLAY, is the desktop.
set -euo pipefail
mode=${1:-}
case "$mode" in --xwayland | --keyboard | --x11) shift ;; *) mode= ;; esac

session=$(mktemp -d "${TMPDIR:-/tmp}/vendilo-wayland.XXXXXX")
chmod 700 "$session"
pids=()
stop() {
  local pid
  # The accessibility registry is started by the bus and leaves our tree: ask the bus for it.
  if [ -n "${A11Y_BUS:-}" ]; then
    pid=$(timeout 2 dbus-send --bus="$A11Y_BUS" --print-reply=literal --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID \
      string:org.a11y.atspi.Registry 2>/dev/null | awk '{print $NF}') || true
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  fi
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

# A plain background, no panel and no on-screen keyboard: every other pixel on the output is a
# client's.
cat >"$session/weston.ini" <<'INI'
[core]
idle-time=0
[input-method]
path=
[shell]
background-color=0xff204060
panel-position=none
locking=false
INI
export WESTON_SESSION_BACKGROUND=204060
backend=(--backend=headless-backend.so)
if [ "$mode" = --keyboard ] || [ "$mode" = --x11 ]; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$session/x-display" >/dev/null 2>&1 &
  pids+=($!)
  wait_for '[ -s "$session/x-display" ]' Xvfb
  WESTON_SESSION_KEYBOARD=":$(head -n1 "$session/x-display")"
  export WESTON_SESSION_KEYBOARD
  backend=(--backend=x11-backend.so)
fi
if [ "$mode" = --x11 ]; then
  export DISPLAY=$WESTON_SESSION_KEYBOARD
  unset WESTON_SESSION_KEYBOARD
fi
if [ "$mode" = --xwayland ]; then
  backend+=(--xwayland)
  # Weston binds XWayland's socket in /tmp/.X11-unix but, unlike an X server, never makes the
  # folder; mkdir leaves one that is there as it is.
  mkdir -m 1777 /tmp/.X11-unix 2>/dev/null || true
fi
if [ "$mode" != --x11 ]; then
  DISPLAY=${WESTON_SESSION_KEYBOARD:-} weston "${backend[@]}" --use-pixman --debug --width=1024 \
    --height=768 --config="$session/weston.ini" --socket=vendilo-test >"$session/weston.log" 2>&1 &
  pids+=($!)
  wait_for '[ -S "$XDG_RUNTIME_DIR/vendilo-test" ]' Weston
  export WAYLAND_DISPLAY=vendilo-test
fi
if [ "$mode" = --xwayland ]; then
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
A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress | tr -d ' ')
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 WESTON_SESSION_DIR="$session"

"$@"
