#!/bin/sh
# Installs what the build needs, builds, and starts the host on the demo ERP
# database (created and seeded in build/erp/db/ on first use). Arguments go
# to the host (build/erp/host/erp-host --help); a relative file among them
# is taken from the folder the command was started in. Without a display
# the host only runs its steps (--script).
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
exec "$root/build/erp/host/erp-host" "$@"
