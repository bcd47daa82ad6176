#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: the normal build (g++), and the
# AddressSanitizer + UndefinedBehaviorSanitizer build (clang 16); then fuzzes the readers of outside
# data for a bounded time. The fuzz targets are linked in the sanitizer build, against its
# libraries, so the project is compiled twice, not three times.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
jobs=$(nproc)

# Both builds compile the big targets in batches (cmake/UnityBuild.cmake): about half the CPU of
# a cold build. The normal build keeps line tables only (-g1: file and line in a backtrace), which
# costs a fifth less to compile and link than full debug information.
bash "$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARLOR_UNITY_BUILD=ON \
  '-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG'
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

if [ -f "$root/build-sanitize/CMakeCache.txt" ] && ! grep -q '^PARLOR_FUZZ:BOOL=ON' "$root/build-sanitize/CMakeCache.txt"; then
  echo "test: build-sanitize was configured without the fuzz targets (an older g++ sanitizer build): remove it and run again" >&2
  exit 1
fi
# Line tables are all the sanitizers' reports need, -O1 runs the play-throughs several times faster
# than -O0 with the same checks, and lld links the big suites several times faster than ld.
CC=clang-16 CXX=clang++-16 bash "$root/tools/build.sh" "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug \
  -DPARLOR_SANITIZE=ON -DPARLOR_FUZZ=ON -DPARLOR_BUILD_BENCH=OFF -DPARLOR_UNITY_BUILD=ON \
  '-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only' -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld-16
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"

bash "$root/tools/fuzz.sh" 20 "$root/build-sanitize"
