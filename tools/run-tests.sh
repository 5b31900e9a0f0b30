#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: an optimised build, and a build
# with AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest -j "$jobs" --output-on-failure --timeout 600)
}

echo "== tests (the benchmarks are built too, so they cannot fall behind the code) =="
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_BENCH=ON
echo "== tests with address and undefined-behaviour sanitizers =="
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DVM_SANITIZE=ON
