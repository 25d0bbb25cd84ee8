#!/usr/bin/env bash
# Runs its command with a private, empty /tmp, as on a machine where no display server ever ran
# (no /tmp/.X11-unix, no sockets or locks of earlier runs), so that a test that leans on what
# this machine happens to have fails here too. As root: a mount namespace of its own; as another
# user: the same inside a user namespace, where the kernel allows one.
set -euo pipefail
inner='mount -t tmpfs -o mode=1777 vendilo-empty-tmp /tmp && exec "$@"'
if [ "$(id -u)" -eq 0 ]; then
  exec unshare --mount --propagation private bash -c "$inner" bash "$@"
fi
if unshare --user --map-root-user --mount true 2>/dev/null; then
  exec unshare --user --map-root-user --mount --propagation private bash -c "$inner" bash "$@"
fi
echo "empty_tmp: skipped, this user may not make a mount or user namespace here" >&2
