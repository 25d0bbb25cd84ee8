#!/usr/bin/env bash
# Each way the window can fail to open, run against the real program: exactly one line on stderr
# that says what is missing, and exit status 1 (never a signal, never a core dump).
#   start_failures.sh VENDILO
set -uo pipefail
program=$1
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
# A copy whose qt.conf sends Qt to a plugin folder that does not exist: no platform plugin at all.
mkdir "$work/lone"
cp "$program" "$work/lone/vendilo"
printf '[Paths]\nPlugins=%s\n' "$work/none" >"$work/lone/qt.conf"
touch "$work/socket"  # stands for a compositor's socket: the plugin is missing before it is used
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/empty-fonts.conf"
# An X server of 8 bits per pixel, which Qt cannot paint on.
eight=
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1024x768x8 -nolisten tcp 3>"$work/x8" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/x8" ] && break; sleep 0.1; done
  eight=:$(cat "$work/x8")
fi

# name | environment | program and arguments | stderr (an extended regular expression) | status
cases=(
  "unreachable X display|DISPLAY=:97|$program|^Vendilo cannot open a window: no display at :97$|1"
  "X display by option|DISPLAY=|$program -display :97|^Vendilo cannot open a window: no display at :97$|1"
  "unknown platform|DISPLAY=:97|$program -platform bogus|^Vendilo cannot open a window: Qt has no platform \"bogus\" \(it has: .*xcb.*\)$|1"
  "unknown platform by environment|QT_QPA_PLATFORM=bogus|$program|^Vendilo cannot open a window: Qt has no platform \"bogus\" \(it has: .*\)$|1"
  "missing plugin|DISPLAY=:97|$work/lone/vendilo|^Vendilo cannot open a window: Qt's platform plugin \"xcb\" is missing \(install qt6-qpa-plugins\)$|1"
  "missing Wayland plugin|WAYLAND_DISPLAY=$work/socket|$work/lone/vendilo -platform wayland|^Vendilo cannot open a window: Qt's platform plugin \"wayland\" is missing \(install qt6-wayland\)$|1"
  "unreachable Wayland display|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere|$program|^Vendilo cannot open a window: no Wayland display at $work/run/nowhere$|1"
  "no display at all||$program|^Vendilo needs a desktop: no display found\.$|1"
  "scale factor 0|QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=0|$program|^Vendilo cannot open a window: the scale factor QT_SCALE_FACTOR=0 is not above 0$|1"
  "negative scale factor|QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=-1.5|$program|^Vendilo cannot open a window: the scale factor QT_SCALE_FACTOR=-1.5 is not above 0$|1"
  "scale factor below 1|QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=0.5|$program|^Vendilo cannot open a window: the scale factor QT_SCALE_FACTOR=0.5 is below 1, the smallest the window draws right at$|1"
  "scale factor past the window system|QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=100|$program|^Vendilo cannot open a window: the scale factor QT_SCALE_FACTOR=100 makes the window larger than the screen system allows$|1"
  "scale factor past the memory|QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=20|$program|^Vendilo cannot open a window: the scale factor QT_SCALE_FACTOR=20 makes the window take [0-9]+ MB to draw, more than the 256 MB it may$|1"
  # The window opens, without texts: it runs until it is stopped.
  "font configuration without fonts|QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=$work/empty-fonts.conf|$program|^Vendilo: the font configuration $work/empty-fonts.conf lists no fonts, so no text will show .*$|124"
)
if [ -n "$eight" ]; then
  # A desktop names its session bus (here one that is not there): with none named, the bus
  # library asks the X server for one and keeps what it read to the end of the process.
  cases+=("8-bit screen|DISPLAY=$eight DBUS_SESSION_BUS_ADDRESS=unix:path=$work/nobus|$program|^Vendilo cannot open a window: the screen has 8 bits per pixel; it needs 16 or more$|1")
else
  echo "skip: 8-bit screen: Xvfb is not installed"
fi

failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r name environment command expected status <<<"$row"
  # shellcheck disable=SC2086 # the environment and the command are lists of words
  env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/run" $environment \
    timeout 5 $command >"$work/out" 2>"$work/err"
  got=$?
  lines=$(wc -l <"$work/err")
  if [ "$got" -ne "$status" ] || [ "$lines" -ne 1 ] || ! grep -Eq "$expected" "$work/err"; then
    echo "FAIL: $name: status $got (expected $status), stderr:"
    sed 's/^/    /' "$work/err"
    failed=1
  else
    echo "ok: $name: $(cat "$work/err")"
  fi
done
exit $failed
