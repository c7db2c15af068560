#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test as shipped and under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

source tools/packages.sh
install_packages "${game_packages[@]}" "${test_packages[@]}"

tools/format.sh --check
for preset in release sanitize; do
    cmake --preset "$preset" -DPIMLO_TESTS=ON
    cmake --build --preset "$preset" -j "$(nproc)"
    ctest --preset "$preset" -j "$(nproc)"
done
