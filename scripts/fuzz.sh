#!/usr/bin/env bash
# fuzz.sh SECONDS: builds the libFuzzer targets with clang in build-fuzz (only those targets
# and what they link), runs each one for SECONDS seconds, and reports its executions and any
# crash. Exits non-zero when a target crashes or breaks a promise of its reader.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
dir=build-fuzz
targets=(fuzz_configfile fuzz_settings fuzz_import fuzz_units fuzz_reply fuzz_portbindings)
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
flags="-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DGSMPROG_FUZZ=ON -DGSMPROG_BUILD_TESTS=OFF >/dev/null
# Quiet unless it fails: then what the compiler said is the whole point.
if ! cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}" >"$dir/build.log" 2>&1; then
    grep -E 'error|FAILED' "$dir/build.log" | head -20
    echo "The fuzz targets do not build; the whole log is $dir/build.log" >&2
    exit 1
fi

echo "Fuzzing each reader for $seconds s"
failed=0
for t in "${targets[@]}"; do
    corpus="$dir/corpus/$t"
    artifacts="$dir/artifacts/$t"
    mkdir -p "$corpus" "$artifacts"
    cp -n fuzz/seeds/"$t"/* "$corpus"/ 2>/dev/null || true
    log="$dir/$t.log"
    status=0
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        "$dir/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    if [ "$status" -eq 0 ]; then
        echo "$t: ${runs:-?} executions in ${seconds} s, no crash"
    else
        failed=1
        echo "$t: CRASH (exit $status) after ${runs:-?} executions; log $log"
        grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5 || true
    fi
done
exit "$failed"
