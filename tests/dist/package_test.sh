#!/usr/bin/env bash
# Builds the Debian package from the already-built tree, checks its control fields and files,
# and starts the unpacked program offscreen.
# Usage: package_test.sh CPACK BUILD_DIR VERSION
set -euo pipefail
cpack=$1
build=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/out/vendilo_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$work/out" >&2; fail "no $(basename "$deb")"; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vendilo ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
[ "$(field Section)" = math ] || fail "section $(field Section)"
[ "$(field Maintainer)" = "Vendilo developers <developers@vendilo.example>" ] \
  || fail "maintainer $(field Maintainer)"
[[ "$(field Description)" == "calculator for common fractions and mixed numbers"$'\n'* ]] \
  || fail "description $(field Description)"
# Found by dpkg-shlibdeps from the program itself. The SVG pictures need libqt6svg6 at run time
# (its icon engine), so losing it would leave the window without pictures.
depends=$(field Depends)
for lib in libc6 libqt6core6 libqt6widgets6 libqt6svg6; do
  [[ ",$depends," =~ [\ ,]$lib[\ ,] ]] || fail "Depends lacks $lib: $depends"
done
# Without Qt's translations its own texts stay English in every language; without qt6-wayland a
# Wayland desktop shows the window through XWayland.
recommends=$(field Recommends)
for pkg in fonts-liberation qt6-translations-l10n qt6-wayland; do
  [[ ",$recommends," =~ [\ ,]$pkg[\ ,] ]] || fail "Recommends lacks $pkg: $recommends"
done

dpkg-deb -x "$deb" "$work/root"
bash "$here/check_tree.sh" "$work/root" /usr "$version"

# The program has no way to quit by itself: still running when timeout stops it is a start.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$work/root/usr/bin/vendilo" >"$work/run.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  cat "$work/run.log" >&2
  fail "the unpacked vendilo ended with status $status before it was stopped"
fi
echo "package $(basename "$deb") is complete and starts"
