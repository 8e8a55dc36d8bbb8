#!/usr/bin/env bash
# Builds marlenta, marlenta-pcd and the tests under ASan and UBSan into
# build-asan/ and runs the end-to-end tests of damaged input and failing
# disks there: a whole console job over corrupt Photo CD files, full disks,
# hostile masks, and the converter's own tests of damaged files. Any
# sanitizer report fails the run, also one from marlenta-pcd, whose stderr
# the engine discards (the reports go to files). Not part of CI: it builds
# everything a second time.
#
#   scripts/asan.sh [GTEST_FILTER]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$PWD/build-asan
filter=${1:-CorruptDiscs.*:FullDisk.*:FullTemporaryFolder.*:KilledRuns.*:Masks.*:Originals.*:MarlentaPcd.*}

cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLENTA_SANITIZE=ON \
  -DMARLENTA_GUI=OFF >/dev/null
cmake --build "$out" -j"$(nproc)" --target marlenta marlenta-pcd fake_converter marlenta_tests \
  marlenta_pcd_tests

reports=$out/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="log_path=$reports/asan"
export UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1"
status=0
"$out/tests/marlenta_tests" --gtest_filter="$filter" || status=1
"$out/converter/marlenta_pcd_tests" --gtest_filter="$filter" || status=1
if compgen -G "$reports/*" >/dev/null; then
  echo "asan: sanitizer reports in $reports:"
  head -n 40 "$reports"/*
  exit 1
fi
[[ $status -eq 0 ]] && echo "asan: tests passed, no sanitizer reports"
exit $status
