#!/usr/bin/env bash
# Checks an installed Marlenta as a user's desktop and shell would see it:
# every file in place, the desktop entry and the AppStream metainfo valid,
# the man page rendered by man without warnings,
# and a Photo CD file converted by the installed program with nothing but
# the installed files (no converter variable, an empty PATH), so the
# installed marlenta must find the installed marlenta-pcd.
#
# Usage: scripts/check_install.sh BUILD_DIR             install BUILD_DIR into a fresh
#                                                       prefix with cmake --install, check it
#        scripts/check_install.sh --installed PREFIX    check an installed tree
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/marlenta-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

if [[ ${1:-} == --installed ]]; then
  prefix=$(realpath "$2")
else
  prefix=$work/prefix
  cmake --install "${1:-$here/build}" --prefix "$prefix" > "$work/install.log"
fi

failures=0
fail() { echo "check_install: FAIL: $*" >&2; failures=$((failures + 1)); }

app_id=example.quillorb.marlenta
for file in bin/marlenta bin/marlenta-pcd \
            "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
            "share/icons/hicolor/scalable/apps/$app_id.svg" \
            "share/icons/hicolor/48x48/apps/$app_id.png" \
            "share/icons/hicolor/256x256/apps/$app_id.png" \
            share/man/man1/marlenta.1 share/doc/marlenta/manual.html \
            share/marlenta/gfx/handdrawn.zip; do
  [[ -e $prefix/$file ]] || fail "$file is not installed"
done

desktop=$prefix/share/applications/$app_id.desktop
if ! out=$(desktop-file-validate "$desktop" 2>&1) || [[ -n $out ]]; then
  fail "desktop-file-validate: $out"
fi
grep -qx 'MimeType=image/x-photo-cd;' "$desktop" || fail "the desktop entry lacks the Photo CD type"
grep -qx 'Exec=marlenta %F' "$desktop" || fail "the desktop entry does not run marlenta %F"
if ! out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" 2>&1) \
   || grep -q '^[EW]:' <<< "$out"; then
  fail "appstreamcli validate: $out"
fi

# The man page must render without a single groff warning.
man_page=$prefix/share/man/man1/marlenta.1
if [[ -e $man_page ]]; then
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$man_page" 2>&1 > "$work/man.txt" || true)
  [[ -z $warnings ]] || fail "man -l warns: $warnings"
  grep -q -- '--tiff-compression=NAME' "$work/man.txt" || fail "the man page lists no options"
fi
grep -q '<h2 id="options">' "$prefix/share/doc/marlenta/manual.html" 2> /dev/null \
  || fail "the HTML manual has no options"

# A 16Base file: marlenta-pcd delivers 3072 x 2048; ImageMagick would
# upscale to 6144 x 4096 and FreeImage's own loader stops at 768 x 512.
mkdir -p "$work/home" "$work/out"
cp "$here/tests/data/chart-16base.pcd" "$work/chart.pcd"
status=0
env -i HOME="$work/home" XDG_RUNTIME_DIR="$work" TMPDIR="$work" PATH=/nonexistent \
  "$prefix/bin/marlenta" -q -i "$work/chart.pcd" -o "$work/out" || status=$?
[[ $status == 0 ]] || fail "the installed marlenta exited with $status"
size=$(identify -format '%wx%h' "$work/out/chart.tiff" 2> /dev/null || echo none)
[[ $size == 3072x2048 ]] || fail "converted to $size, not 3072x2048 (marlenta-pcd not found?)"

if ((failures > 0)); then
  echo "check_install: $failures failure(s) in $prefix" >&2
  exit 1
fi
echo "check_install: $prefix is complete and converts with its own marlenta-pcd"
