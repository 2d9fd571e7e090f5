#!/usr/bin/env bash
# Builds the EDID fuzz target with clang (libFuzzer, ASan, UBSan) in its own
# build directory and runs it for a bounded time on a scratch copy of the real
# corpus and of the regression inputs. Exits non-zero on any crash, leak,
# timeout or sanitizer report; the input that caused it is kept under
# <build dir>/findings and printed in hexadecimal.
#
#   fuzz/run_fuzz.sh [seconds]            (default 60)
#
# Environment: DEZA_FUZZ_BUILD_DIR (default build/fuzz), DEZA_CORPUS_DIR
# (default ../shared/corpus/real beside the repository).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
seconds="${1:-60}"
build="${DEZA_FUZZ_BUILD_DIR:-$root/build/fuzz}"
corpus="${DEZA_CORPUS_DIR:-$root/../shared/corpus/real}"

if [ ! -d "$corpus" ]; then
    echo "run_fuzz.sh: corpus folder $corpus not found" >&2
    exit 2
fi

CC="${CC:-clang}" CXX="${CXX:-clang++}" cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" --target fuzz_edid -j"$(nproc)" >/dev/null

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/seeds" "$scratch/artifacts"
cp "$corpus"/*.bin "$scratch/seeds/"
cp "$here"/regressions/*.bin "$scratch/seeds/" 2>/dev/null || true

status=0
# detect_leaks is on by default under ASan; a slow input (10 s) counts as a finding.
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
"$build/fuzz_edid" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=2048 \
    -artifact_prefix="$scratch/artifacts/" -print_final_stats=1 "$scratch/seeds" || status=$?

shopt -s nullglob
artifacts=("$scratch"/artifacts/*)
if [ "$status" -ne 0 ] || [ "${#artifacts[@]}" -gt 0 ]; then
    mkdir -p "$build/findings"
    for file in "${artifacts[@]}"; do
        cp "$file" "$build/findings/"
        echo "finding: $build/findings/$(basename "$file")" >&2
        od -An -tx1 -v "$file" >&2
    done
    echo "run_fuzz.sh: the fuzz target reported a finding (exit $status)" >&2
    exit 1
fi
echo "run_fuzz.sh: no finding in $seconds s"
