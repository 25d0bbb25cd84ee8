#!/usr/bin/env bash
# The files that keep a release history by hand (the manual page's heading, the AppStream
# releases, the Debian changelog) name, as their newest, the version the build was given.
# Usage: version_test.sh VERSION DIST_DIR
set -euo pipefail
version=$1
dist=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

pattern=${version//./\\.}
grep -q "^\.TH VENDILO 1 [0-9-]* \"Vendilo $pattern\" " "$dist/vendilo.1" \
  || fail "the manual page's heading does not name $version"
newest=$(grep -o -m1 '<release version="[^"]*"' "$dist/org.vendilo.Vendilo.metainfo.xml") || true
[ "$newest" = "<release version=\"$version\"" ] \
  || fail "the metainfo's newest release is not $version: ${newest:-none}"
head -n1 "$dist/changelog" | grep -q "^vendilo ($pattern) " \
  || fail "the changelog does not start with $version"
echo "dist/ names version $version"
