#!/usr/bin/env bash
# package.sh [cmake options...]: builds the program for release in build-package and makes the
# Debian package dist/gsmprog_VERSION_ARCH.deb. GSMPROG_PACKAGE_MAINTAINER,
# GSMPROG_PACKAGE_SUMMARY, GSMPROG_PACKAGE_DESCRIPTION and GSMPROG_HOMEPAGE, when set in the
# environment, override the package's defaults (packaging/CMakeLists.txt), as -D options do.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
dir=build-package

settings=()
for name in GSMPROG_PACKAGE_MAINTAINER GSMPROG_PACKAGE_SUMMARY GSMPROG_PACKAGE_DESCRIPTION \
    GSMPROG_HOMEPAGE; do
    [ -z "${!name:-}" ] || settings+=("-D$name=${!name}")
done

# Debian's hardening and reproducibility: its compiler flags, and the changelog's date for
# every date the build writes.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/debian/changelog -STimestamp)
export SOURCE_DATE_EPOCH
scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Release -DGSMPROG_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    "${settings[@]}" "$@"

rm -rf "$dir/cpack"
(cd "$dir" && cpack -G DEB -B "$PWD/cpack" >/dev/null)
mkdir -p dist
rm -f dist/gsmprog_*.deb
mv "$dir"/cpack/gsmprog_*.deb dist/
ls dist/gsmprog_*.deb
