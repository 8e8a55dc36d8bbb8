#!/usr/bin/env bash
# Builds the Debian package with CPack, unpacks it into a clean root folder
# (no container, nothing installed on the system) and checks the unpacked
# /usr tree with check_install.sh: files in place, desktop files valid, and
# a Photo CD file converted by the installed marlenta and marlenta-pcd.
# Prints the package's name and fields; keeps the root with --keep.
# Usage: scripts/install_deb.sh [--keep] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
keep=false
if [[ ${1:-} == --keep ]]; then
  keep=true
  shift
fi
build=$(realpath "${1:-build}")

(cd "$build" && cpack -G DEB > cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
deb=$(ls -t "$build"/marlenta_*.deb | head -1)
root=$(mktemp -d "${TMPDIR:-/tmp}/marlenta-root.XXXXXX")
$keep || trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

echo "install_deb: $deb ($(du -h "$deb" | cut -f1))"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends | sed 's/^/  /'
scripts/check_install.sh --installed "$root/usr"
$keep && echo "install_deb: unpacked into $root"
