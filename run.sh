#!/usr/bin/env bash
# Starts the EDID editor: installs what is missing (Debian 12), builds the
# release version in build/release when a source changed since the last
# build, and runs DezaZizovi with the given arguments (an EDID path,
# -e/--edid <path>, --help) in the folder the command was typed in, so a
# relative path means what the user typed. When everything is in place the
# program starts at once and the script prints nothing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$root/tools/ensure_packages.sh"
source "$root/tools/release_build.sh"
deza_ensure_packages

# DEZA_RELEASE_BUILD_DIR points the script at another build (its tests use a
# stand-in program there).
build_dir=${DEZA_RELEASE_BUILD_DIR:-$root/build/release}
if ! deza_release_build_is_current "$root" "$build_dir"; then
    deza_release_build "$root" "$build_dir"
fi
exec "$build_dir/src/DezaZizovi" "$@"
