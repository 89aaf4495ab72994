#!/bin/sh
# Installs what the build needs, builds, and starts the host on the demo ERP
# database (created and seeded in build/ on first use). Without a display it
# runs under Xvfb. Arguments go to the host (see README).
set -eu
cd "$(dirname "$0")/.."
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a build/erp/host/erp-host "$@"
fi
exec build/erp/host/erp-host "$@"
