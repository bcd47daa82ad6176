#!/usr/bin/env bash
# fuzz.sh [SECONDS] [DIR]: builds the libFuzzer targets of fuzz/ with clang 16 in DIR (build-fuzz;
# or any build folder configured with -DPARLOR_FUZZ=ON, as the test command's sanitizer build),
# replays every input of the seed corpora (the crashes found so far among them), then runs each
# target for SECONDS (30) from its corpus, all targets side by side. Exits non-zero when a target
# crashes. Needs the Debian packages clang-16 and libclang-rt-16-dev.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
dir=${2:-$root/build-fuzz}
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"  # as build.sh
if [ ! -f "$dir/build.ninja" ]; then
  CC=clang-16 CXX=clang++-16 cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPARLOR_FUZZ=ON -DPARLOR_BUILD_TESTS=OFF -DPARLOR_BUILD_BENCH=OFF
fi
cmake --build "$dir" --target parlor_fuzz_targets --parallel "${PARLOR_JOBS:-$(nproc)}"

names="config_overrides level_files column_sort_levels closet_sort_levels tile_sort_levels triple_match_levels preferences meta_container play_scripts asset_files analytics_records liveops_fixture liveops_queue_rows live_events deep_links attribution_fixtures"

# Runs `phase NAME` for every target at once (each is one process) and fails when one failed; its
# messages come after all have ended, target by target.
each_target() {
  local phase=$1 name failed=0
  declare -A pids
  for name in $names; do
    "$phase" "$name" >"$dir/$phase-$name.out" 2>&1 &
    pids[$name]=$!
  done
  for name in $names; do
    wait "${pids[$name]}" || failed=1
  done
  for name in $names; do cat "$dir/$phase-$name.out"; done
  return $failed
}

# Each seed once, before any fuzzing: an input that crashed once must never crash again, however
# short the fuzzing run that follows.
replay() {
  local name=$1 log="$dir/replay-$1.log"
  if ! (cd "$dir" && "$dir/fuzz/fuzz_$name" -timeout=10 -rss_limit_mb=2048 "$root/fuzz/corpus/$name"/*) >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $name crashed on a seed of fuzz/corpus/$name (whole log: $log)"
    return 1
  fi
  echo "fuzz: $name replayed $(ls "$root/fuzz/corpus/$name" | wc -l) seeds"
}

fuzz() {
  local name=$1 corpus="$dir/fuzz-corpus/$1" log="$dir/fuzz-$1.log"  # the corpus grows with what the runs find; the seeds stay untouched
  mkdir -p "$corpus"
  cp -n "$root/fuzz/corpus/$name"/* "$corpus"/
  echo "fuzz: $name for ${seconds}s"
  # libFuzzer reports every new input; the log keeps that, the console gets the final figures,
  # or the whole tail when the target crashed.
  if ! (cd "$dir" && "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$corpus") >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $name crashed (whole log: $log)"
    return 1
  fi
  grep -E '^(stat::|Done )' "$log" || true
}

each_target replay || exit 1
each_target fuzz || exit 1
echo "fuzz: no crash"
