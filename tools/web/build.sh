#!/usr/bin/env bash
# Builds the browser game (the web preset, Debian's Emscripten, offline) and prints what
# the page downloads, each part raw and compressed with gzip and brotli: the code, the page,
# the preloaded data (the shell's, each room's data and art, the strings; one file,
# index.data), the sounds (fetched when played), and the whole first load (everything the
# page fetches before the title shows).
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

cmake --preset web >/dev/null
cmake --build --preset web -j "${ESCAPE_BUILD_JOBS:-$(nproc)}" --target escape-web

out=build/web/platform/web
have_brotli=1
command -v brotli >/dev/null || have_brotli=0
raw() { cat "$@" 2>/dev/null | wc -c; }
zipped() { cat "$@" 2>/dev/null | gzip -9 | wc -c; }
brotlied() { if [ $have_brotli -eq 1 ]; then cat "$@" 2>/dev/null | brotli -c -q 11 | wc -c; else echo -; fi; }
# row NAME FILE...: the files' sizes together (compressed as one, as a download would be).
row() {
    local name="$1"; shift
    if [ $# -eq 0 ]; then printf '  %-44s %10s %10s %10s\n' "$name" 0 0 0; return; fi
    printf '  %-44s %10d %10d %10s\n' "$name" "$(raw "$@")" "$(zipped "$@")" "$(brotlied "$@")"
}
files() { find "$@" -type f 2>/dev/null | sort; }  # files() FOLDER... [find tests]

echo "browser game in $out (bytes)"
printf '  %-44s %10s %10s %10s\n' "" raw gzip brotli
echo "code"
row "index.wasm" "$out/index.wasm"
row "index.js" "$out/index.js"
row "wasm + js" "$out/index.wasm" "$out/index.js"
echo "page"
row "index.html" "$out/index.html"
row "manifest and home-screen icons" "$out/manifest.webmanifest" "$out"/icons/*.png
row "sw.js (the service worker)" "$out/sw.js"
echo "preloaded data (index.data holds all of it)"
row "index.data" "$out/index.data"
mapfile -t shell_data < <(files assets/symbols/shell assets/requires/shell.json)
mapfile -t shell_art < <(files assets/art/shell -name '*.svg')
row "shell: symbols, requirements" "${shell_data[@]}"
row "shell: art, ${#shell_art[@]} pictures" "${shell_art[@]}"
mapfile -t engine_data < <(files assets/symbols/engine)
mapfile -t engine_art < <(files assets/art/engine -name '*.svg')
row "rooms' bar and panels: symbols" "${engine_data[@]}"
row "rooms' bar and panels: art, ${#engine_art[@]} pictures" "${engine_art[@]}"
for n in 1 2 3 4 5; do
    mapfile -t room_data < <(files "assets/rooms/level$n.json" "assets/symbols/level$n" "assets/requires/level$n.json")
    mapfile -t room_art < <(files "assets/art/level$n" -name '*.svg')
    if [ ${#room_data[@]} -eq 0 ] && [ ${#room_art[@]} -eq 0 ]; then
        echo "  room $n: not there yet"
        continue
    fi
    row "room $n: room file, symbols, requirements" "${room_data[@]}"
    row "room $n: art, ${#room_art[@]} pictures" "${room_art[@]}"
done
mapfile -t strings < <(files strings)
row "strings: ${#strings[@]} tables" "${strings[@]}"
row "settings, fonts list" config/settings.json platform/common/fonts.json
echo "sound (fetched when played; the browser takes one format)"
row "music: bgSound.ogg" "$out/sound/bgSound.ogg"
row "music: bgSound.m4a (Safari)" "$out/sound/bgSound.m4a"
mapfile -t effects_ogg < <(find "$out/sound" -name '*.ogg' ! -name 'bgSound.*' | sort)
mapfile -t effects_m4a < <(find "$out/sound" -name '*.m4a' ! -name 'bgSound.*' | sort)
row "effects: ${#effects_ogg[@]} ogg" "${effects_ogg[@]}"
row "effects: ${#effects_m4a[@]} m4a (Safari)" "${effects_m4a[@]}"
row "fonts (the system's)"
echo "first load: everything fetched before the title (each file compressed on its own)"
first=("$out/index.html" "$out/index.js" "$out/index.wasm" "$out/index.data" "$out/manifest.webmanifest" "$out/icons/icon-192.png")
total_raw=0 total_gzip=0 total_brotli=0
for f in "${first[@]}"; do
    total_raw=$((total_raw + $(raw "$f")))
    total_gzip=$((total_gzip + $(zipped "$f")))
    [ $have_brotli -eq 1 ] && total_brotli=$((total_brotli + $(brotlied "$f")))
done
[ $have_brotli -eq 1 ] || total_brotli=-
printf '  %-44s %10d %10d %10s\n' "html, js, wasm, data, manifest, icon" "$total_raw" "$total_gzip" "$total_brotli"
[ $have_brotli -eq 1 ] || echo "  (no brotli figures: the brotli command is missing; tools/setup/packages-web.txt has it)"
