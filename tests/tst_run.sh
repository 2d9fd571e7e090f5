#!/usr/bin/env bash
# run.sh, started from another folder with relative paths: the program runs
# in the folder the command was typed in and gets the arguments exactly as
# typed, and an up-to-date build starts at once without a word from the
# script. A stand-in program takes the place of the build, so nothing is
# built. Also the up-to-date test of the release build on a small copy of
# the source layout.
#   tst_run.sh <repository folder>
set -euo pipefail
repo=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passes=0
failures=0
check()
{
    local what=$1 expected=$2 actual=$3
    if [ "$expected" = "$actual" ]; then
        echo "PASS   : $what"
        passes=$((passes + 1))
    else
        echo "FAIL!  : $what"
        echo "   expected: $(printf '%q' "$expected")"
        echo "   actual  : $(printf '%q' "$actual")"
        failures=$((failures + 1))
    fi
}

# The stand-in program prints where it runs and what it got.
mkdir -p "$work/build/src" "$work/user/edids"
cat >"$work/build/src/DezaZizovi" <<'STUB'
#!/usr/bin/env bash
printf 'cwd=%s\n' "$PWD"
for argument in "$@"; do printf 'arg=%s\n' "$argument"; done
STUB
chmod +x "$work/build/src/DezaZizovi"
# Newer than any source could be: the script sees an up-to-date build.
touch -d '2100-01-01 00:00' "$work/build/src/DezaZizovi"

cd "$work/user/edids"
output=$(DEZA_RELEASE_BUILD_DIR="$work/build" bash "$repo/run.sh" monitor.bin 2>&1)
check "plain relative path" "cwd=$work/user/edids
arg=monitor.bin" "$output"

output=$(DEZA_RELEASE_BUILD_DIR="$work/build" bash "$repo/run.sh" -e "../other folder/b.hex" --help 2>&1)
check "option, path with a blank above the folder" "cwd=$work/user/edids
arg=-e
arg=../other folder/b.hex
arg=--help" "$output"

# Through a relative path to the script itself, from a folder beside it.
cd "$work/user"
output=$(DEZA_RELEASE_BUILD_DIR="$work/build" bash "$(realpath --relative-to="$work/user" "$repo/run.sh")" \
    edids/monitor.bin 2>&1)
check "script named by a relative path" "cwd=$work/user
arg=edids/monitor.bin" "$output"

# The up-to-date test, on a small tree laid out like the repository.
source "$repo/tools/release_build.sh"
tree="$work/tree"
mkdir -p "$tree/src/GUI" "$tree/resources" "$tree/bench" "$tree/built/src"
touch "$tree/CMakeLists.txt" "$tree/src/GUI/a.cpp" "$tree/resources/Style.css" "$tree/bench/CMakeLists.txt"
current()
{
    if deza_release_build_is_current "$tree" "$tree/built"; then echo current; else echo stale; fi
}
check "no program yet" stale "$(current)"
printf '#!/bin/sh\n' >"$tree/built/src/DezaZizovi"
chmod +x "$tree/built/src/DezaZizovi"
touch -d '2001-01-01 00:00' "$tree/CMakeLists.txt" "$tree/src/GUI/a.cpp" "$tree/resources/Style.css" \
    "$tree/bench/CMakeLists.txt" "$tree/src/GUI" "$tree/src" "$tree/resources" "$tree/bench"
check "program newer than everything" current "$(current)"
for input in src/GUI/a.cpp resources/Style.css CMakeLists.txt bench/CMakeLists.txt; do
    touch -d '2030-01-01 00:00' "$tree/$input"
    check "$input changed" stale "$(current)"
    touch -d '2001-01-01 00:00' "$tree/$input"
done
rm "$tree/src/GUI/a.cpp"
check "a source removed" stale "$(current)"

echo "Totals: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
