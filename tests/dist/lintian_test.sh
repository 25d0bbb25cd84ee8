#!/usr/bin/env bash
# Builds the Debian package from the already-built tree and checks it with lintian: any error or
# warning fails; the informational tags are printed.
# Usage: lintian_test.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; echo "FAIL: cpack failed" >&2; exit 1; }
deb=$(ls "$work"/out/vendilo_*.deb)

# lintian only grumbles on stderr when run as root, which the test may well be.
status=0
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" \
  >"$work/lintian.log" 2>"$work/lintian.err" || status=$?
cat "$work/lintian.log"
grep -v 'running with root privileges is not recommended' "$work/lintian.err" >&2 || true
if [ "$status" -ne 0 ]; then
  echo "FAIL: lintian found errors or warnings in $(basename "$deb") (status $status)" >&2
  exit 1
fi
echo "lintian: no error and no warning in $(basename "$deb")"
