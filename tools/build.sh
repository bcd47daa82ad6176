#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures (once) and builds with Ninja in DIR (PARLOR_JOBS caps the jobs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# ccache sees paths relative to the clone and ignores the build folder, so a clone in any folder
# hits what another clone compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
dir=$1; shift
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@"
fi
cmake --build "$dir" --parallel "${PARLOR_JOBS:-$(nproc)}"
