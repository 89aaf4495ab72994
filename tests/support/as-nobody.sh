#!/bin/sh
# Runs a shell script as this user or, as root, as the user nobody: then from
# a copy in a folder of its own, since the clone may lie where only root
# reaches (root's home).
set -eu
script=$1
if [ "$(id -u)" -ne 0 ]; then exec sh "$script"; fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
chmod 755 "$copy"
cp "$script" "$copy/"
chmod 644 "$copy/${script##*/}"
cd "$copy"
setpriv --reuid=65534 --regid=65534 --clear-groups sh "$copy/${script##*/}"
