#!/usr/bin/env bash
# The long crash soak: the real game killed with SIGKILL ten thousand times while it plays, with
# every stored value checked after each kill (optimised build). The kills are shared out over
# half the machine's cores, each process with its own kill points.
#   bash tools/run-kill-soak.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

kills="${1:-10000}"
jobs=$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))
each=$(( (kills + jobs - 1) / jobs ))
logs=$(mktemp -d)
pids=()
for i in $(seq 1 "$jobs"); do
    VM_GAME_KILL_ROUNDS="$each" VM_GAME_KILL_SEED="$((20261222 + i))" \
        ./build/tests/vm_tests --gtest_filter='GameKillTest.*' >"$logs/$i.txt" 2>&1 &
    pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        echo "batch $((i + 1)): $each kills, every check held"
    else
        failed=1
        echo "batch $((i + 1)) FAILED; its log:"
        grep -v "went down outside the screen" "$logs/$((i + 1)).txt" | tail -40
    fi
done
rm -rf "$logs"
exit "$failed"
