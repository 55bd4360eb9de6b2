#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need (sudo when not root).
# libclang-rt-dev brings the default clang's sanitizer and libFuzzer runtimes (ThreadSanitizer
# for the transfers, address and undefined for the fuzzers). postgresql (its server programs, for
# the tests) and libqt6sql6-psql (Qt SQL's driver) serve the record kept in a database. openbox
# and xdotool put the program under a window manager in its tests, which type into it and read
# its windows from outside, as a user would; imagemagick's import takes their pictures of the
# screen.
set -euo pipefail
packages=(cmake ninja-build g++ clang libclang-rt-dev qt6-base-dev qt6-svg-dev
          libqt6svg6 qt6-qpa-plugins libgl-dev xvfb xauth x11-utils libxcb1-dev
          scdoc cmark desktop-file-utils appstream shared-mime-info man-db file dpkg-dev lintian
          clang-format git poppler-utils ccache postgresql libqt6sql6-psql openbox xdotool
          imagemagick
          qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
