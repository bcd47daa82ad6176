#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Extra arguments go to parlor.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$root/build/app/parlor" "$@"
