#!/usr/bin/env bash
# Launch times as a user meets them, under a private Xvfb display with a window manager (openbox), every
# program started afresh and the kinds interleaved in each round:
#   empty     a plain Qt program showing an empty QMainWindow (bench_empty_window), the unit;
#   start     the program without a file, until its window (the wizard's splash) is visible;
#   file      the program with an EDID file, until its window titled with the file's name is visible
#             (the title is set with the load, which fills the view before the first paint);
#   wxedid    `wxedid FILE`, until its window is visible (a time reference only, if installed).
# A window counts as visible when `xdotool search --onlyvisible` finds it; it is polled without a pause.
# Prints every time and the medians, in ms, and the ratios to the unit.
#
#   bench/measure_launch.sh BUILD_DIR [ROUNDS] [EDID FILE]
#   bench/measure_launch.sh build/release 15 ../shared/corpus/real/1462bc99255438821823496c5a773448.bin
#
# Needs xvfb, openbox, xdotool; BUILD_DIR is a release build with the targets DezaZizovi and
# bench_empty_window.
set -u
build=${1:?usage: measure_launch.sh BUILD_DIR [ROUNDS] [EDID FILE]}
rounds=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
file=${3:-$here/../../shared/corpus/real/1462bc99255438821823496c5a773448.bin}
file=$(readlink -f "$file")
program=$(readlink -f "$build/src/DezaZizovi")
empty=$(readlink -f "$build/bench/bench_empty_window")
for tool in Xvfb openbox xdotool; do
    command -v $tool >/dev/null || { echo "measure_launch.sh: $tool is missing" >&2; exit 2; }
done
[ -x "$program" ] && [ -x "$empty" ] || { echo "measure_launch.sh: build DezaZizovi and bench_empty_window" >&2; exit 2; }

for d in $(seq 90 140); do [ -e /tmp/.X11-unix/X$d ] || [ -e /tmp/.X$d-lock ] || { disp=:$d; break; }; done
Xvfb "$disp" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
app=""
work=$(mktemp -d)
trap '[ -n "$app" ] && kill $app 2>/dev/null; [ -n "$wm" ] && kill $wm 2>/dev/null; kill $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do xdpyinfo -display "$disp" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$disp
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
# A private configuration (the program's settings, its first-start state) and working folder; the
# start-up version check goes to a closed port of this machine.
export XDG_CONFIG_HOME=$work/config TMPDIR=$work/tmp DEZA_VERSION_FILE_URL=https://127.0.0.1:1/version.json
mkdir -p "$XDG_CONFIG_HOME" "$TMPDIR" "$work/cwd"
cd "$work/cwd"
name=$(basename "$file")

now() { date +%s%N; }

# run KIND TITLE COMMAND...: starts the command, polls for a visible window whose name matches TITLE,
# prints the time in ms, ends the command.
run() {
    local title=$1; shift
    local start end
    start=$(now)
    "$@" >/dev/null 2>&1 &
    app=$!
    local found=""
    for _ in $(seq 20000); do
        if xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; then found=1; break; fi
    done
    end=$(now)
    kill $app 2>/dev/null
    wait $app 2>/dev/null
    app=""
    [ -n "$found" ] || { echo "measure_launch.sh: no window '$title'" >&2; echo 0; return; }
    echo $(( (end - start) / 1000 ))
}

declare -A times
kinds="empty start file"
command -v wxedid >/dev/null && kinds="$kinds wxedid"
# One start of each, not counted: the disk cache and the program's first-start state.
run "warm-up window" "$empty" "warm-up window" >/dev/null
run "QV DEZA" "$program" >/dev/null
for round in $(seq "$rounds"); do
    for kind in $kinds; do
        case $kind in
        empty) t=$(run "empty window $round" "$empty" "empty window $round") ;;
        start) t=$(run "QV DEZA" "$program") ;;
        file) t=$(run "$name" "$program" "$file") ;;
        wxedid) t=$(run "wxEDID" wxedid "$file") ;;
        esac
        times[$kind]="${times[$kind]:-} $t"
    done
done

median() { printf '%s\n' $1 | sort -n | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
echo "launch to visible window, $rounds interleaved rounds, microseconds per run:"
for kind in $kinds; do echo "  $kind:${times[$kind]}"; done
unit=$(median "${times[empty]}")
echo "medians (ms) and multiples of the empty window:"
for kind in $kinds; do
    m=$(median "${times[$kind]}")
    awk -v k="$kind" -v m="$m" -v u="$unit" 'BEGIN {printf "  %-7s %8.1f ms  %5.2f x\n", k, m / 1000, m / u}'
done
if [ -n "${times[wxedid]:-}" ]; then
    awk -v f="$(median "${times[file]}")" -v w="$(median "${times[wxedid]}")" \
        'BEGIN {printf "  file / wxedid: %.2f\n", f / w}'
fi
