#!/usr/bin/env bash
# Starts the EDID editor: installs what is missing (Debian 12), builds the
# release version in build/release and runs DezaZizovi with the given
# arguments (an EDID path, -e/--edid <path>, --help).
set -euo pipefail
cd "$(dirname "$0")"
source tools/ensure_packages.sh
deza_ensure_packages

build_dir=build/release
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DDEZA_SANITIZE=OFF -DDEZA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target DezaZizovi -j"$(nproc)"
exec "$build_dir/src/DezaZizovi" "$@"
