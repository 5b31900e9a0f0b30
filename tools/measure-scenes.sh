#!/usr/bin/env bash
# Measures every scene side by side in one run and prints one table against the budgets of
# design.md: the update of its busiest moment, its drawing through the engine against SDL alone,
# the work of changing to it behind the loading screen, the resident memory once it is shown;
# then start to first frame, cold and warm. Compare figures from the same machine and load.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVM_BENCH=ON >/dev/null
cmake --build build-bench -j "$jobs" >/dev/null

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run() {  # program, JSON file, extra flags
    "build-bench/bench/$1" --benchmark_format=json "${@:3}" >"$out/$2" 2>/dev/null
}
echo "measuring updates..." >&2
run UpdateBench update.json --benchmark_min_time=0.5
echo "touring the scenes..." >&2
run SceneTourBench tour.json
echo "measuring a bare engine and start-up..." >&2
run RenderBench render.json --benchmark_filter=Swarm
run SceneChangeBench bare.json --benchmark_filter='BM_BareEngine/0'
run StartupBench startup.json

python3 tools/scene-table.py "$out"
