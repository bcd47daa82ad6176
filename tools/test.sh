#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: the normal build, and the
# AddressSanitizer + UndefinedBehaviorSanitizer build; then fuzzes the readers of outside data
# for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
jobs=$(nproc)

bash "$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

bash "$root/tools/build.sh" "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DPARLOR_SANITIZE=ON -DPARLOR_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"

bash "$root/tools/fuzz.sh" 20 "$root/build-fuzz"
