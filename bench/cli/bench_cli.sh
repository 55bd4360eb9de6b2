#!/usr/bin/env bash
# bench_cli.sh [RUNS]: builds gsmprog-cli optimised (build-bench) and prints the median and
# 90th percentile time of new, show, export and import as whole processes.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=build-bench
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGSMPROG_BUILD_TESTS=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target bench_cli >/dev/null
"$dir/bench/cli/bench_cli" "${1:-30}"
