#!/usr/bin/env bash
# Installs the build into a prefix of its own and starts the installed program without a display:
# every installed file is where the desktop looks for it, and the program finds its data file,
# shows its main window (the recovery lock is the last thing its start takes) and prints nothing.
#   installed_program_starts.sh <build folder> [cmake]
set -euo pipefail
build=$1
cmake=${2:-cmake}
root=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$root"
}
trap cleanup EXIT
fail() { echo "installed_program_starts: $*" >&2; exit 1; }

prefix=$root/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for f in bin/vantrel share/applications/vantrel-designer.desktop \
         share/icons/hicolor/scalable/apps/vantrel-designer.svg \
         share/icons/hicolor/scalable/mimetypes/application-x-vantrel-project.svg \
         share/mime/packages/vantrel-designer.xml; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
program=$(readlink -f "$prefix/bin/vantrel")
folder=$(dirname "$program")
[ -f "$folder/vantrel.qvd" ] || fail "the data file is not beside the program"
[ -d "$folder/Selection" ] || fail "the selection libraries' folder is not beside the program"
grep -qx "Exec=$prefix/bin/vantrel %F" "$prefix/share/applications/vantrel-designer.desktop" ||
  fail "the desktop entry does not start the installed program"
"$prefix/bin/vantrel" --version | grep -q "^Vantrel Designer " || fail "--version"

export HOME=$root/home XDG_CONFIG_HOME=$root/home/.config XDG_DATA_HOME=$root/home/.local/share
export XDG_CACHE_HOME=$root/home/.cache XDG_RUNTIME_DIR=$root/run QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$prefix/bin/vantrel" --no-splash >"$root/out" 2>"$root/err" &
pid=$!
for _ in $(seq 1 600); do
  [ -e "$XDG_RUNTIME_DIR/Vantrel Designer 3.4.lock" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended at start-up: $(cat "$root/out" "$root/err")"
  sleep 0.1
done
[ -e "$XDG_RUNTIME_DIR/Vantrel Designer 3.4.lock" ] || fail "no main window after 60 s"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended after start-up: $(cat "$root/out" "$root/err")"
[ ! -s "$root/err" ] || fail "the program printed at start-up: $(cat "$root/err")"
echo "installed_program_starts: $program started"
