#!/usr/bin/env bash
# Installs the built tree into a temporary DESTDIR with the default prefix and checks it.
# Usage: install_test.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake=$1
build=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT

prefix=/usr/local
DESTDIR="$dest" "$cmake" --install "$build" --prefix "$prefix" >/dev/null
bash "$here/check_tree.sh" "$dest" "$prefix" "$version"

# The installed program must not look for libraries in the build tree.
if readelf -d "$dest$prefix/bin/vendilo" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
  echo "FAIL: installed vendilo still has the build tree in its library path" >&2
  exit 1
fi
