#!/usr/bin/env bash
# The long soak: a million child-like events over the real game.
#   bash tools/run-monkey.sh [SEED] [EVENTS]                 optimised build, one seed
#   bash tools/run-monkey.sh --sanitize [EVENTS] [SEED ...]  under AddressSanitizer and
#       UndefinedBehaviorSanitizer, one process per seed side by side (seeds 1 2 3 unless given);
#       built at -O1, which keeps every check and plays a million events in hours, not a day.
#       Each seed's report goes to build-soak/monkey-SEED.txt, its progress to monkey-SEED.log.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

if [ "${1:-}" != --sanitize ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target velvetmane-monkey velvetmane
    exec ./build/velvetmane-monkey --seed "${1:-1}" --events "${2:-1000000}"
fi

events=${2:-1000000}
seeds=("${@:3}")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3)
cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVM_SANITIZE=ON \
    "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" >/dev/null
cmake --build build-soak --target velvetmane-monkey
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
pids=()
for seed in "${seeds[@]}"; do
    ./build-soak/velvetmane-monkey --seed "$seed" --events "$events" \
        >"build-soak/monkey-$seed.txt" 2>"build-soak/monkey-$seed.log" &
    pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
    seed=${seeds[$i]}
    if wait "${pids[$i]}"; then
        echo "$(head -n 1 "build-soak/monkey-$seed.txt" | cut -d, -f1-2), every check held"
    else
        failed=1
        echo "seed $seed FAILED:"
        grep -v "went down outside the screen" "build-soak/monkey-$seed.txt" | tail -5
        grep -A30 "Sanitizer\|runtime error" "build-soak/monkey-$seed.log" | head -40 || true
    fi
done
exit "$failed"
