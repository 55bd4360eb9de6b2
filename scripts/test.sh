#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: a normal build,
# then a build with AddressSanitizer and UndefinedBehaviorSanitizer, then a short bounded
# fuzzing run. Both builds treat warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "Formatting: every C++ file as .clang-format says"

scripts/build.sh build -DGSMPROG_BUILD_TESTS=ON -DGSMPROG_WERROR=ON
(cd build && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j2)

scripts/build.sh build-asan -DGSMPROG_BUILD_TESTS=ON -DGSMPROG_WERROR=ON -DGSMPROG_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=Debug
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j2)

if [ -x scripts/fuzz.sh ]; then
    scripts/fuzz.sh 20
fi
