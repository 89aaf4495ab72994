#!/bin/sh
# Installs what the build needs, builds, and runs the host on the demo
# ERP database (created and seeded in build/ on first use).
set -eu
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/erp/host/erp-host "$@"
