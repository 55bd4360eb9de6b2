#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Its own files (GSMProg.cfg,
# default.cnt) go to the per-user data folder, as from the menu entry, never into the checkout;
# a FILE argument is taken from the folder the script was started in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" build -DGSMPROG_BUILD_TESTS=OFF
exec "$root/build/src/app/gsmprog" --user-files "$@"
