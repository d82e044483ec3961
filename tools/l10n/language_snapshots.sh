#!/usr/bin/env bash
# Pictures of the title screen and of the options panel in English, Arabic, Hindi, Japanese
# and Thai, drawn by escape-snapshot (the desktop renderer, offscreen). Each language is
# chosen as a player chooses it: a tap on the language box, a tap on the language's entry;
# then play, room 2's tile, and the options button.
#
#   tools/l10n/language_snapshots.sh OUT_DIR [--snapshot PATH] [--size WxH]
#
# Writes OUT_DIR/title_XX.png, OUT_DIR/options_XX.png and the driver's answers
# OUT_DIR/answers_XX.txt; fails when a tap does not reach what it aims at.
# Without --snapshot it builds and uses build/native's (the native preset).
set -euo pipefail
cd "$(dirname "$0")/../.."

usage() { echo "usage: $0 OUT_DIR [--snapshot PATH] [--size WxH]" >&2; exit 2; }
[ $# -ge 1 ] || usage
out=$1
shift
snapshot=""
size=1200x700
while [ $# -gt 0 ]; do
    case $1 in
        --snapshot) snapshot=${2:?}; shift 2 ;;
        --size) size=${2:?}; shift 2 ;;
        *) usage ;;
    esac
done
if [ -z "$snapshot" ]; then
    snapshot=build/native/platform/sdl/escape-snapshot
    [ -f build/native/CMakeCache.txt ] || cmake --preset native >/dev/null
    cmake --build --preset native --target escape-snapshot -j "$(nproc)" >/dev/null
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)

# language index in the picker, string-table code
languages=("1 EN" "10 AR" "13 HI" "7 JP" "32 TI")

for entry in "${languages[@]}"; do
    read -r index code <<<"$entry"
    answers="$out/answers_$code.txt"
    "$snapshot" --size "$size" >"$answers" <<SCRIPT
# the loading view, then the title screen
wait 4500
tap combobox
tap lb$index
wait 100
snap $out/title_$code.png
get Rate_mc.Rate
tap play_btn
wait 500
screen
tap levl2
wait 1000
screen
tap options
wait 700
snap $out/options_$code.png
get sound.txt
SCRIPT
    # The taps that stay on the screen name the element their press reached; the others
    # lead to the next screen.
    for expect in '"hit":"Main.combobox"' "\"hit\":\"Main.langbox.lb$index\"" '"screen":"levelpage"' '"screen":"addlevel"' \
                  '"hit":"Main.options"'; do
        grep -qF "$expect" "$answers" || { echo "$code: no $expect in the answers ($answers)" >&2; exit 1; }
    done
    grep -F '"path":"Main.Rate_mc.Rate"' "$answers" | grep -qF "\"state\":$index," ||
        { echo "$code: the rate button does not show picture $index ($answers)" >&2; exit 1; }
    echo "$code: $out/title_$code.png $out/options_$code.png"
done
