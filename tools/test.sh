#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: the AddressSanitizer +
# UndefinedBehaviorSanitizer build (clang 16), and the normal build (g++); and fuzzes the readers
# of outside data for a bounded time. The fuzz targets are linked in the sanitizer build, against
# its libraries, so the project is compiled twice, not three times.
#
# The stages overlap where one leaves cores idle: the normal build is configured while the
# sanitizer build compiles, and the sanitizer build's suites, then the fuzzing, run while the
# normal build compiles (the suites' end is a few long play-throughs on a few cores). What runs
# beside the foreground writes to a log, printed whole when it has been waited for. Any stage that
# fails fails the command.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
jobs=$(nproc)
# The two builds and their suites take about 10 GiB; a full disk shows up later as a compiler
# crash or a bus error in the linker, far from its cause, so say it first.
free_kib=$(df -Pk "$root" | awk 'NR == 2 { print $4 }')
if [ "${free_kib:-0}" -lt $((12 * 1024 * 1024)) ]; then
  echo "test: warning: only $((free_kib / 1024)) MiB free beside $root; the builds need about 10 GiB" >&2
fi
logs=$(mktemp -d)
set -m  # each background stage in its own process group, so a failure can stop it whole
declare -A pids=()
stop_all() {
  local name
  for name in "${!pids[@]}"; do kill -- "-${pids[$name]}" 2>/dev/null || true; done
  rm -rf "$logs"
}
trap stop_all EXIT

# background NAME COMMAND...: runs COMMAND beside what follows, into NAME's log.
background() {
  local name=$1; shift
  "$@" >"$logs/$name.log" 2>&1 &
  pids[$name]=$!
}
# finish NAME: waits for NAME, prints its log, and fails when it failed.
finish() {
  local name=$1 status=0
  wait "${pids[$name]}" || status=$?
  unset "pids[$name]"
  echo "test: ---- $name (ran in the background) ----"
  cat "$logs/$name.log"
  if [ "$status" -ne 0 ]; then
    echo "test: $name failed (exit status $status)" >&2
    return 1
  fi
}

# Both builds compile the big targets in batches (cmake/UnityBuild.cmake): about half the CPU of
# a cold build. The normal build keeps line tables only (-g1: file and line in a backtrace), which
# costs a fifth less to compile and link than full debug information.
normal=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARLOR_UNITY_BUILD=ON '-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG')
# Line tables are all the sanitizers' reports need, -O1 runs the play-throughs several times faster
# than -O0 with the same checks, and lld links the big suites several times faster than ld. The
# suites' own sources are compiled at -O0 (PARLOR_SUITE_COMPILE_OPTIONS): the game, the app and
# the tools they drive keep -O1, and with the sanitizers clang spends three times the CPU on a
# batch of suite sources at -O1.
sanitize=(-DCMAKE_BUILD_TYPE=Debug -DPARLOR_SANITIZE=ON -DPARLOR_FUZZ=ON -DPARLOR_BUILD_BENCH=OFF -DPARLOR_UNITY_BUILD=ON
  '-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only' -DPARLOR_SUITE_COMPILE_OPTIONS=-O0 -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld-16)

if [ -f "$root/build-sanitize/CMakeCache.txt" ] && ! grep -q '^PARLOR_FUZZ:BOOL=ON' "$root/build-sanitize/CMakeCache.txt"; then
  echo "test: build-sanitize was configured without the fuzz targets (an older g++ sanitizer build): remove it and run again" >&2
  exit 1
fi

background configure-normal bash "$root/tools/build.sh" --configure-only "$root/build" "${normal[@]}"
CC=clang-16 CXX=clang++-16 bash "$root/tools/build.sh" "$root/build-sanitize" "${sanitize[@]}"

sanitizer_suites_then_fuzzing() {
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs" || return
  bash "$root/tools/fuzz.sh" 20 "$root/build-sanitize"
}
background sanitizer-suites-and-fuzzing sanitizer_suites_then_fuzzing

# Beside the sanitizer suites (a few hundred MiB a test process under ASan), g++ batches of up to
# 1.2 GiB each must not run the machine out of memory: jobs by what the memory holds, 6 GiB kept.
beside_suites_jobs() {
  awk -v n="$jobs" '/^MemTotal:/ { j = int(($2 / 1024 - 6144) / 1300); if (j < 2) j = 2; if (j > n) j = n; print j }' /proc/meminfo
}
# The normal build yields the cores to the suites and the fuzzers beside it: the fuzzers run for a
# fixed time, and the play-throughs are the suites' end. The build takes what they leave.
failed=0
finish configure-normal || failed=1
if [ "$failed" != 0 ]; then
  :
elif ! PARLOR_JOBS=${PARLOR_JOBS:-$(beside_suites_jobs)} nice -n 10 bash "$root/tools/build.sh" "$root/build"; then
  echo "test: the normal build failed" >&2
  failed=1
elif ! ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"; then
  echo "test: the normal build's suites failed" >&2
  failed=1
fi
finish sanitizer-suites-and-fuzzing || failed=1
if [ "$failed" != 0 ]; then
  echo "test: FAILED (see above)" >&2
  exit 1
fi
echo "test: every build, suite and fuzz target passed"
