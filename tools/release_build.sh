# Sourced by run.sh: tells whether the release build of the program is up to
# date, and brings it up to date.

# True when the program exists and nothing it is built from changed since it
# was linked: no source, resource or build script is newer, and no folder of
# them either (a file added or removed changes its folder).
deza_release_build_is_current()
{
    local root=$1
    local build_dir=$2
    local program="$build_dir/src/DezaZizovi"
    [ -x "$program" ] || return 1
    local inputs=()
    local input
    for input in "$root/CMakeLists.txt" "$root/src" "$root/resources" "$root/bench/CMakeLists.txt"; do
        [ -e "$input" ] && inputs+=("$input")
    done
    [ -z "$(find "${inputs[@]}" -newer "$program" -print -quit)" ]
}

# Configures (once) and builds the release program, showing the build's
# progress; the configure output shows only when it fails.
deza_release_build()
{
    local root=$1
    local build_dir=$2
    echo "Building DezaZizovi in $build_dir"
    if [ ! -f "$build_dir/CMakeCache.txt" ]; then
        local log
        log=$(mktemp)
        if ! cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DDEZA_SANITIZE=OFF \
            -DDEZA_BUILD_TESTS=OFF >"$log" 2>&1; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
        rm -f "$log"
    fi
    cmake --build "$build_dir" --target DezaZizovi -j"$(nproc)"
    # A changed file that the program does not use leaves the program as it
    # was: marked here, so the next start does not build again.
    touch "$build_dir/src/DezaZizovi"
}
