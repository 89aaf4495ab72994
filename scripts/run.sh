#!/bin/sh
# Installs what the build needs, builds, and starts the host on the demo ERP
# database (created and seeded in build/erp/db/ on first use). Arguments go
# to the host (build/erp/host/erp-host --help); a relative file among them
# is taken from the folder the command was started in. Without a display and
# without arguments the host runs on a virtual display until stopped.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
host="$root/build/erp/host/erp-host"
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display here, so the host runs on a virtual display (Xvfb) that no one sees;" \
       "stop it with Ctrl+C. To run its steps instead: scripts/run.sh --script ... (see --help)." >&2
  exec xvfb-run -a "$host"
fi
exec "$host" "$@"
