#!/usr/bin/env bash
# Checks an installed Vendilo tree: exactly the expected files, icons of the right sizes, a
# desktop entry whose program and icon are the ones installed, a manual page that man shows, and
# the copyright and changelog.
# Usage: check_tree.sh ROOT PREFIX VERSION   (the files live in ROOT/PREFIX)
set -euo pipefail
root=$1
prefix=$2
version=$3
base="$root$prefix"
id=org.vendilo.Vendilo
sizes=(16 32 48 64 128 256)

fail() { echo "FAIL: $*" >&2; exit 1; }

expected=(
  "bin/vendilo"
  "share/applications/$id.desktop"
  "share/icons/hicolor/scalable/apps/$id.svg"
  "share/metainfo/$id.metainfo.xml"
  "share/man/man1/vendilo.1.gz"
  "share/doc/vendilo/copyright"
  "share/doc/vendilo/changelog.gz"
)
for s in "${sizes[@]}"; do expected+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done

actual=$(cd "$base" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$actual" != "$wanted" ]; then
  diff <(echo "$wanted") <(echo "$actual") >&2 || true
  fail "installed files differ from the expected list (< expected, > installed)"
fi

[ -x "$base/bin/vendilo" ] || fail "bin/vendilo is not executable"
file -b "$base/bin/vendilo" | grep -q '^ELF' || fail "bin/vendilo is not an ELF program"

for s in "${sizes[@]}"; do
  png="$base/share/icons/hicolor/${s}x${s}/apps/$id.png"
  info=$(file -b "$png")
  [[ "$info" == "PNG image data, $s x $s, 8-bit/color RGBA"* ]] || fail "$png: $info"
done
grep -q '<svg' "$base/share/icons/hicolor/scalable/apps/$id.svg" || fail "scalable icon is no SVG"

desktop="$base/share/applications/$id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
icon_line=$(sed -n 's/^Icon=//p' "$desktop")
[ "${exec_line%% *}" = vendilo ] || fail "desktop entry runs '$exec_line', not the installed vendilo"
[ "$icon_line" = "$id" ] || fail "desktop entry names icon '$icon_line', not $id"

metainfo="$base/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo has another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || fail "metainfo does not launch $id.desktop"
# man finds the page by name in the installed tree and shows what the program is.
page=$(MANPATH="$base/share/man" MANWIDTH=80 man vendilo 2>&1) || fail "man vendilo: $page"
grep -q '^NAME' <<<"$page" || fail "manual page has no NAME section"
grep -q 'vendilo - calculator for common fractions' <<<"$page" || fail "manual page names another program"
grep -q 'Ctrl+F1' <<<"$page" || fail "manual page lacks the keyboard shortcuts"

doc="$base/share/doc/vendilo"
head -n1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "copyright is not in the machine-readable format"
changes=$(gzip -dc "$doc/changelog.gz") || fail "changelog.gz is no gzip file"
head -n1 <<<"$changes" | grep -qF "vendilo ($version) " || fail "changelog does not start with $version"
echo "installed tree under $prefix is complete"
