#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test as shipped and under the sanitizers.
# JOBS=3 ./test.sh keeps it to three jobs at a time (the default is one a core).
set -euo pipefail
cd "$(dirname "$0")"
jobs=${JOBS:-$(nproc)}

source tools/packages.sh
install_packages "${game_packages[@]}" "${test_packages[@]}"

tools/format.sh --check
for preset in release sanitize; do
    cmake --preset "$preset" -DPIMLO_TESTS=ON
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
