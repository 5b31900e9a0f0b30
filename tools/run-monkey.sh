#!/usr/bin/env bash
# The long soak: a million child-like events over the real game (optimised build).
#   bash tools/run-monkey.sh [SEED] [EVENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target velvetmane-monkey velvetmane
exec ./build/velvetmane-monkey --seed "${1:-1}" --events "${2:-1000000}"
