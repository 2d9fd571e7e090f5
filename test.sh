#!/usr/bin/env bash
# Installs what is missing (Debian 12), configures, builds with the sanitizers
# and runs every test through CTest, a 60-second fuzz run of the EDID model
# among them.
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure_packages.sh
deza_ensure_packages

build_dir=build/test
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEZA_SANITIZE=ON -DDEZA_BUILD_TESTS=ON -DDEZA_FUZZ_GATE=ON -DDEZA_SHARED_LIBS=ON
cmake --build "$build_dir" -j"$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
