#!/bin/sh
# Installs the Debian packages the build, the tests and the host need, and
# the Brazilian locale. When they are all there it changes nothing and needs
# no root; otherwise it installs only the missing ones, one run at a time.
set -eu
PACKAGES="cmake g++ make pkg-config libsqlite3-dev sqlite3 libssl-dev libgtest-dev libgmock-dev \
  qt6-base-dev libqt6printsupport6 qt6-translations-l10n valgrind xvfb xauth poppler-utils fonts-liberation"
# The text printer's spooler: its client library, and the daemon the tests
# start on their own (the system's service is never started, see below).
PACKAGES="$PACKAGES libcups2-dev cups-daemon"
# The face the forms are laid out in, which they load from its files.
PACKAGES="$PACKAGES fonts-dejavu-core fonts-dejavu-extra"
# The tests close windows through Qt's window-system interface, as a title
# bar's close button does.
PACKAGES="$PACKAGES qt6-base-private-dev"
# The number readers are tested under the Brazilian locale, as Qt sets the C
# library's from a Brazilian user's environment.
PACKAGES="$PACKAGES locales"

brazilian_locale() {
  locale -a 2>/dev/null | grep -qix 'pt_BR.utf-\{0,1\}8' && return 0
  if [ "$(id -u)" -eq 0 ]; then localedef -i pt_BR -f UTF-8 pt_BR.UTF-8
  elif command -v sudo >/dev/null 2>&1; then sudo localedef -i pt_BR -f UTF-8 pt_BR.UTF-8
  else echo "install-deps: the pt_BR.UTF-8 locale is missing; as root run: localedef -i pt_BR -f UTF-8 pt_BR.UTF-8" >&2
  fi
}

missing_packages() {
  for package in $PACKAGES; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' \
      || printf ' %s' "$package"
  done
}

missing=$(missing_packages)
[ -n "$missing" ] || { brazilian_locale; exit 0; }

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "install-deps: these Debian packages are missing:$missing" >&2
  echo "install-deps: installing them needs root; as root run: apt-get install$missing" >&2
  exit 1
fi

# Runs side by side take turns here; apt waits for a package manager that
# something else holds.
lock="${TMPDIR:-/tmp}/tulva-install-deps.lock"
[ -e "$lock" ] || : >"$lock"
exec 9<"$lock"
flock 9
missing=$(missing_packages)
[ -n "$missing" ] || { brazilian_locale; exit 0; }

echo "install-deps: installing$missing"
# A package's own service (cupsd) must not start: while installing, a
# policy forbids every start unless the machine already has one. The policy
# carries a mark, so that one an interrupted run left is known as ours and
# removed, and an interrupt ends the run through its exit trap.
policy=/usr/sbin/policy-rc.d
mark="# tulva install-deps"
if [ -e "$policy" ] && grep -qx "$mark" "$policy"; then $SUDO rm -f "$policy"; fi
if [ ! -e "$policy" ]; then
  trap '$SUDO rm -f "$policy"' EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
  $SUDO sh -c "printf '#!/bin/sh\n%s\nexit 101\n' '$mark' >$policy && chmod 755 $policy"
fi
apt() { $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }
apt install -y --no-install-recommends $missing \
  || { apt update && apt install -y --no-install-recommends $missing; } \
  || { echo "install-deps: could not install$missing (root rights are needed: sudo or root)" >&2; exit 1; }
# Nor at the next boot: the spooler's units stay off where systemd runs.
case "$missing" in
  *" cups-daemon"*)
    if [ -d /run/systemd/system ]; then $SUDO systemctl disable --now cups.service cups.socket cups.path || true; fi ;;
esac
brazilian_locale
