#!/usr/bin/env bash
# build.sh [--configure-only] DIR [cmake options...]: configures (once) and builds with Ninja in DIR
# (PARLOR_JOBS caps the jobs); with --configure-only, configures and stops.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# ccache sees paths relative to the clone and ignores the build folder, so a clone in any folder
# hits what another clone compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
configure_only=0
if [ "${1:-}" = --configure-only ]; then configure_only=1; shift; fi
dir=$1; shift
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@"
fi
[ "$configure_only" = 1 ] && exit 0
cmake --build "$dir" --parallel "${PARLOR_JOBS:-$(nproc)}"
