#!/usr/bin/env bash
# The window against the console, in one run: a folder import of 10,000
# small .pcd files into the input list, and a conversion run of 24 Photo CD
# files (4Base, written by tools/pcdgen.py) with marlenta-pcd. Prints each
# median and the ratio. Runs under Xvfb.
# Usage: bench/window_bench.sh [BUILD_DIR]    (default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
cmake --build "$build" --target window_bench -j2 > /dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/marlenta-window-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# 10,000 files of a few bytes in 20 folders: the import only looks at names and sizes.
mkdir -p "$work/archive"
for roll in $(seq -w 1 20); do
  mkdir -p "$work/archive/roll$roll"
  (cd "$work/archive/roll$roll" && for i in $(seq -w 1 500); do printf pcd > "img$i.pcd"; done)
done

# 24 real Photo CD files: one 4Base picture, copied.
mkdir -p "$work/pcd"
convert -size 1536x1024 -seed 7 plasma:fractal -depth 8 "$work/source.ppm"
python3 tools/pcdgen.py --source "$work/source.ppm" --out "$work/one.pcd" --levels 4 --quiet
for i in $(seq -w 1 24); do cp "$work/one.pcd" "$work/pcd/img$i.pcd"; done

xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/bench/window_bench" "$work/archive" "$work/pcd" "$build/marlenta-pcd"
