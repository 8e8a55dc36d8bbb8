#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan and UBSan into
# build-fuzz/ and runs each in turn for SECONDS (default 600). Not part of CI:
# run it by hand after changing a parser.
#
#   fuzz/run.sh [SECONDS] [TARGET...]
#
# Targets: ini (config.ini and profiles), options (the command line),
# list_file, signature, mask (filename masks), decode (marlenta-pcd's
# decoder), theme_config (the theme.cfg lookup), http_reply (what an update
# server answers, also through a loopback connection into the HTTP client). Corpora grow in build-fuzz/corpus/TARGET/ and are kept between
# runs; inputs that crash go to build-fuzz/findings/TARGET/, the log of each
# run to build-fuzz/logs/TARGET.log. Exits 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(ini options list_file signature mask decode theme_config http_reply)
out=$PWD/build-fuzz
command -v clang++ >/dev/null || { echo "fuzz: needs clang (apt-get install clang)" >&2; exit 1; }
# The targets write their inputs to files; on a disk each rewrite costs far
# more than the parsing it feeds.
[[ -w /dev/shm ]] && export TMPDIR=/dev/shm

CC=clang CXX=clang++ cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLENTA_FUZZ=ON \
  -DMARLENTA_GUI=OFF >/dev/null
cmake --build "$out" -j"$(nproc)" --target "${targets[@]/%/_fuzzer}"

# A few well-formed inputs per target, so the fuzzer starts from the shapes
# the parsers are built for.
seed() {  # seed TARGET NAME PRINTF-FORMAT
  mkdir -p "$out/corpus/$1"
  printf -- "$3" > "$out/corpus/$1/seed-$2"
}
seed ini config '\xef\xbb\xbf[Config]\r\nCFG = 11\r\n[Transform]\r\nImage Width = 640\r\n[Output]\r\nFilename Mask = %%n%%\r\n'
seed ini profile '; profile\n[CLI]\n--width=50%%\nfilename-mask="%%filename%%.%%ext%%"\n--invert\n\n[Other]\nx=1\n'
seed ini latin1 '[Watermark]\nText = caf\xe9\nFont Color = FF00FF\n[Window]\nX=-5\n'
seed options job '-i\0a.pcd\0-o\0out\0--width=50\0--height=$1F\0--keep-aspect-ratio\0-q'
seed options text '--wm-text="two\0words"\0--profile=p.ini\0--gamma=1,5\0--tiff-bpp=8\0-d'
seed options names '--tiff-compression=lzw\0--dither=FS\0--rotation=90\0--rotation-type=ADVANCED\0-c\0tiff'
seed list_file lines '\xef\xbb\xbfa.pcd\r\n  sub \r\n\nB.PCD\nmissing.pcd\nx.jpg\nlink\n'
seed signature pcd '\0\0\0\0\0\0\0\0PCD_IPI'
seed signature riff 'RIFF\0\0\0\0WEBPVP8 '
seed mask default '%%filename%%.%%ext%%\0IMG0001.PCD'
seed mask folders 'sub/%%FILENAME[t]%%_%%n%%_%%width%%x%%height%%.%%ext[u]%%\0roll.1.pcd'
seed mask climbing '../%%filename%%/../x.%%ext%%\0a%%n%%.pcd'
for level in 0 3 4 5; do
  seed decode "table-$level" "\\x0$level\\x0c\\x20\\x00\\x00\\x00\\x00\\xff\\xfe"
  seed decode "rows-$level" "\\x0$level\\x12\\x00\\x00\\x00\\x00\\x00\\xff\\xff\\xfe\\x00"
done
seed decode raw '\x83PCD_IPI'
seed theme_config icons '\x05\x04IconsNew[Theme]\r\nName=Sky\r\n[Icons]\r\nNew=new\r\nAdd=a.png\r\n'
seed theme_config case '\x06\x04ThemeNameName=x\r\n[theme]\r\nname = a=b \t\r\n'
seed http_reply newer 'HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\n321\r\n'
seed http_reply error '\0HTTP/1.0 404 Not Found\r\n\r\n<html>0320'
seed http_reply dot 'HTTP/1.0 200 OK\r\n\r\n  3.3\r\n\r\ntrailer'

# The decoder needs large inputs only to patch its sample; the text parsers
# get room for long lines and many parameters.
declare -A max_len=([decode]=4096 [http_reply]=4096)
failed=()
for target in "${targets[@]}"; do
  mkdir -p "$out/findings/$target" "$out/logs"
  log="$out/logs/$target.log"
  echo "== $target: $seconds s"
  status=0
  "$out/fuzz/${target}_fuzzer" -max_total_time="$seconds" -max_len="${max_len[$target]:-8192}" \
    -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$target/" "$out/corpus/$target" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  found=$(find "$out/findings/$target" -type f | wc -l)
  echo "   runs ${runs:-?}, exit $status, findings so far $found (log: $log)"
  [[ $status -eq 0 ]] || failed+=("$target")
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "found something: ${failed[*]}"
  exit 1
fi
