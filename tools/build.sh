#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures (once) and builds with Ninja in DIR (PARLOR_JOBS caps the jobs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@"
fi
cmake --build "$dir" --parallel "${PARLOR_JOBS:-$(nproc)}"
