#!/usr/bin/env bash
# The long crash soak: the real game killed with SIGKILL ten thousand times while it plays, with
# every stored value checked after each kill (optimised build).
#   bash tools/run-kill-soak.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
VM_GAME_KILL_ROUNDS="${1:-10000}" exec ./build/tests/vm_tests --gtest_filter='GameKillTest.*'
