#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: a normal build,
# then a build with AddressSanitizer and UndefinedBehaviorSanitizer; builds everything again
# with clang, runs the tests that transfer on threads of their own under ThreadSanitizer, and
# ends with a short bounded fuzzing run. Every build treats warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "Formatting: every C++ file as .clang-format says"

scripts/build.sh build -DGSMPROG_BUILD_TESTS=ON -DGSMPROG_WERROR=ON
(cd build && "${xvfb[@]}" ctest --output-on-failure -j2)

scripts/build.sh build-asan -DGSMPROG_BUILD_TESTS=ON -DGSMPROG_WERROR=ON -DGSMPROG_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=Debug
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "${xvfb[@]}" ctest --output-on-failure -j2)

# The other compiler warns about other things.
scripts/build.sh build-clang -DCMAKE_CXX_COMPILER=clang++ -DGSMPROG_BUILD_TESTS=ON \
    -DGSMPROG_WERROR=ON
echo "clang: everything builds without a warning"

# The transfers' threads: the link's own, the batch's one per port, the window's worker, the
# station's one per port.
tsan_tests=(tst_transfer tst_batch tst_windowtransfer tst_station)
GSMPROG_TARGETS="${tsan_tests[*]}" scripts/build.sh build-tsan -DCMAKE_CXX_COMPILER=clang++ \
    -DGSMPROG_BUILD_TESTS=ON -DGSMPROG_WERROR=ON -DGSMPROG_TSAN=ON
# Qt itself is not instrumented: what its own code allocates and frees is not watched, and
# tests/tsan.supp says which of its hand-overs between threads the sanitizer cannot see.
tsan_options="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1"
tsan_options+=":suppressions=$PWD/tests/tsan.supp"
(cd build-tsan && TSAN_OPTIONS=$tsan_options "${xvfb[@]}" \
    ctest -R "^($(IFS='|'; echo "${tsan_tests[*]}"))\$" --output-on-failure -j2)

if [ -x scripts/fuzz.sh ]; then
    scripts/fuzz.sh 20
fi
