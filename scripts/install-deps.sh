#!/bin/sh
# Installs the Debian packages the build, the tests and the host need.
set -eu
PACKAGES="cmake g++ make pkg-config libsqlite3-dev sqlite3 libgtest-dev libgmock-dev \
  qt6-base-dev libqt6printsupport6 xvfb xauth valgrind"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get install -y --no-install-recommends $PACKAGES \
  || { $SUDO apt-get update && $SUDO apt-get install -y --no-install-recommends $PACKAGES; }
