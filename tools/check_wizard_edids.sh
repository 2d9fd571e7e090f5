#!/bin/bash
# Writes the EDIDs of the wizard generator's configuration table (the rows of
# tst_BACKEND_ClassWizardModeEdidDecode, the CTest test that fails on any
# failure the wizard does not keep by design) into a folder and runs Debian's
# edid-decode --check over each, then counts the findings by text.
#
#   tools/check_wizard_edids.sh [build folder] [output folder]
#
# The build folder defaults to build/dev and must hold the built test; the
# output folder to a new temporary one. Needs the edid-decode package.
set -euo pipefail

build_dir="${1:-build/dev}"
out_dir="${2:-$(mktemp -d)}"
test_program="$build_dir/tests/tst_BACKEND_ClassWizardModeEdidDecode"

if ! command -v edid-decode >/dev/null; then
    echo "edid-decode is missing (apt-get install edid-decode)" >&2
    exit 1
fi
if [ ! -x "$test_program" ]; then
    echo "Build the test first: cmake --build $build_dir --target tst_BACKEND_ClassWizardModeEdidDecode" >&2
    exit 1
fi

mkdir -p "$out_dir"
rm -f "$out_dir"/*.bin
QT_QPA_PLATFORM=offscreen DEZA_WIZARD_EDID_DIR="$out_dir" "$test_program" checkerAcceptsTheWizardsEdids >/dev/null 2>&1 || true

total=0
conforming=0
findings="$out_dir/findings.txt"
: >"$findings"
for file in "$out_dir"/*.bin; do
    total=$((total + 1))
    name="$(basename "$file" .bin)"
    if report="$(edid-decode --check "$file" 2>&1)"; then
        conforming=$((conforming + 1))
    fi
    # Each finding line as "F|name|text" (failure) or "W|name|text" (warning).
    printf '%s\n' "$report" | awk -v name="$name" '
        /^Warnings:/ { kind = "W" }
        /^Failures:/ { kind = "F" }
        /^  [^ ]/ { if (kind != "") print kind "|" name "|" substr($0, 3) }' >>"$findings"
done

echo "EDIDs: $total, conforming: $conforming"
echo
echo "Findings (count, F failure / W warning, text with numbers as N):"
cut -d'|' -f1,3 "$findings" | sed -E 's/[0-9]+/N/g' | sort | uniq -c | sort -rn
echo
echo "Per EDID: $findings"
