#!/usr/bin/env bash
# Builds the theme.cfg and update-reply fuzz harnesses with clang under ASan
# and UBSan into build-fuzz/ and runs one of them for SECONDS (default 300).
# Usage: services/fuzz/run.sh theme_config|http_reply [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
target=${1:?usage: services/fuzz/run.sh theme_config|http_reply [SECONDS]}
seconds=${2:-300}
out=build-fuzz
corpus="$out/corpus-$target"
mkdir -p "$corpus"
flags=(-std=c++20 -O2 -g -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
  -fno-sanitize-recover=undefined -I.)
case "$target" in
  theme_config)
    sources=(services/theme_config.cpp)
    printf '\x05\x04IconsNew[Theme]\r\nName=Sky\r\n[Icons]\r\nNew=new\r\nAdd=a.png\r\n' \
      > "$corpus/seed-cfg"
    printf '\x06\x04ThemeNameName=x\r\n[theme]\r\nname = a=b \t\r\n' > "$corpus/seed-case"
    ;;
  http_reply)
    sources=(services/http_get.cpp services/update_check.cpp app/program.cpp
      platform/environment_posix.cpp platform/tcp_connection_posix.cpp)
    printf 'HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\n321\r\n' > "$corpus/seed-newer"
    printf '\x00HTTP/1.0 404 Not Found\r\n\r\n<html>0320' > "$corpus/seed-error"
    printf 'HTTP/1.0 200 OK\r\n\r\n  3.3\r\n\r\ntrailer' > "$corpus/seed-dot"
    ;;
  *)
    echo "unknown target: $target" >&2
    exit 2
    ;;
esac
clang++ "${flags[@]}" "${sources[@]}" "services/fuzz/${target}_fuzzer.cpp" -lpthread \
  -o "$out/${target}_fuzzer"
exec "$out/${target}_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=20 \
  -rss_limit_mb=2048 -print_final_stats=1 "$corpus"
