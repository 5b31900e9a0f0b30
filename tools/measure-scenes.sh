#!/usr/bin/env bash
# Measures every scene side by side in one run and prints one table against the budgets of
# design.md: the update of its busiest moment, its drawing through the engine against SDL alone,
# the work of changing to it behind the loading screen, the resident memory once it is shown;
# then start to first frame, cold and warm. Compare figures from the same machine and load.
#   bash tools/measure-scenes.sh [--window]
# --window tours in a 1920 x 1080 window (on a virtual screen when there is no display), with
# a bare engine holding the same window as the baseline.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
window=${1:-}
export SDL_AUDIODRIVER=dummy
bare_arg=0
if [ "$window" = --window ]; then
    if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"; fi
    export VM_TOUR_WINDOW=1
    bare_arg=1
else
    export SDL_VIDEODRIVER=dummy
fi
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
run SceneChangeBench bare.json --benchmark_filter="BM_BareEngine/$bare_arg"
run StartupBench startup.json

python3 tools/scene-table.py "$out" $window
