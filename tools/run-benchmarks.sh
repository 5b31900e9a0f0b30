#!/usr/bin/env bash
# Builds the benchmarks (optimised) and runs each against the budgets of design.md.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVM_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)"
for b in build-bench/bench/*Bench; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b") =="
    "$b" --benchmark_min_time=0.5
done
