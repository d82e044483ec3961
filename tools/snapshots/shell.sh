#!/usr/bin/env bash
# Pictures of every shell screen, drawn by the desktop game's own renderer, headless:
#
#   tools/snapshots/shell.sh OUT_DIR [CODE ...]
#
# OUT_DIR gets the English set; each language CODE (a string-table code: RM, AR, JP, ...;
# default RM, whose words are long) gets the same set in OUT_DIR/CODE. A set is the screens
# of tests/shell/tools/all_screens.txt (stand-in rooms, a tap on `door` finishes a room: the
# loading view, title, language picker, exit dialog, level select pages, more-games panel,
# playing screen, options panel, level-complete, game-complete with the rating dialog, final)
# and of tests/shell/tools/room_screens.txt (room 2 around the shell: a close-up open with the
# options button covered, the options panel, the exit dialog).
# Builds what it needs with the native preset first.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if [ $# -lt 1 ]; then
    echo "usage: tools/snapshots/shell.sh OUT_DIR [CODE ...]" >&2
    exit 2
fi
out="$(mkdir -p "$1" && cd "$1" && pwd)"
shift
codes=("$@")
[ ${#codes[@]} -eq 0 ] && codes=(RM)

cd "$root"
cmake --preset native >/dev/null
cmake --build --preset native -j 6 --target escape_art shell-snapshot escape-snapshot >/dev/null
bin="$root/build/native"

# The language index of a string-table code (its place in the shell's language table), and
# the language's own name as the picker shows it.
index_of() {
    grep -o '"[A-Z][A-Z]"}' "$root/shell/languages.cpp" | tr -d '"}' | grep -nx "$1" | cut -d: -f1
}
name_of() {
    grep -o '{"[^"]*", "[a-z]*", "'"$1"'"}' "$root/shell/languages.cpp" | cut -d'"' -f2
}

# one_set DIR CODE: every screen in the language CODE into DIR, from a store that names it as
# the player's choice.
one_set() {
    local dir="$1" index store record
    index="$(index_of "$2")"
    if [ -z "$index" ]; then
        echo "shell.sh: no language $2" >&2
        exit 2
    fi
    record="$(printf '{"strloc": %s, "loc1": "%s", "loc2": %s}' "$index" "$(name_of "$2")" "$index")"
    store="$(mktemp -d)"
    mkdir -p "$dir"
    echo "$record" >"$store/Vuvad.json"
    (cd "$dir" && "$bin/tests/shell/shell-snapshot" --store "$store" <"$root/tests/shell/tools/all_screens.txt")
    echo "$record" >"$store/Vuvad.json"
    (cd "$dir" && "$bin/platform/sdl/escape-snapshot" --quiet --store "$store" --seed 7 \
        <"$root/tests/shell/tools/room_screens.txt")
    rm -rf "$store"
}

one_set "$out" EN
for code in "${codes[@]}"; do
    one_set "$out/$code" "$code"
done
echo "shell.sh: $(find "$out" -name "*.png" | wc -l) pictures in $out"
