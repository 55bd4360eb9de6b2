#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures (once) and builds the project into DIR. ccache,
# where it is installed, keeps rebuilds of other checkouts and of the sanitizer build short.
# GSMPROG_TARGETS, when set, names the only targets to build (and what they need).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
targets=()
if [ -n "${GSMPROG_TARGETS:-}" ]; then
    read -ra targets <<<"$GSMPROG_TARGETS"
    targets=(--target "${targets[@]}")
fi
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
