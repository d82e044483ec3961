#!/usr/bin/env bash
# Builds the browser game (the web preset, Debian's Emscripten, offline) and prints what
# the page downloads: wasm, js, the preloaded data with the art inside it, sound and fonts,
# each raw and gzip-compressed.
set -euo pipefail
cd "$(dirname "$0")/../.."
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target escape-web

out=build/web/platform/web
raw() { cat "$@" 2>/dev/null | wc -c; }
zipped() { cat "$@" 2>/dev/null | gzip -9 | wc -c; }
row() {
    local name="$1"; shift
    if [ $# -eq 0 ]; then printf '  %-28s %10s %10s\n' "$name" 0 0; return; fi
    printf '  %-28s %10d %10d\n' "$name" "$(raw "$@")" "$(zipped "$@")"
}
mapfile -t art < <(find assets/art -name '*.svg' 2>/dev/null | sort)

echo "browser game in $out (bytes)"
printf '  %-28s %10s %10s\n' "" raw gzip
row "index.wasm" "$out/index.wasm"
row "index.js" "$out/index.js"
row "wasm + js" "$out/index.wasm" "$out/index.js"
row "index.html" "$out/index.html"
row "index.data (all preloaded)" "$out/index.data"
row "  art: ${#art[@]} SVG pictures" "${art[@]}"
row "sound: bgSound.ogg" "$out/sound/bgSound.ogg"
row "sound: bgSound.m4a (Safari)" "$out/sound/bgSound.m4a"
mapfile -t effects_ogg < <(find "$out/sound" -name '*.ogg' ! -name 'bgSound.*' | sort)
mapfile -t effects_m4a < <(find "$out/sound" -name '*.m4a' ! -name 'bgSound.*' | sort)
row "  effects: ${#effects_ogg[@]} ogg" "${effects_ogg[@]}"
row "  effects: ${#effects_m4a[@]} m4a (Safari)" "${effects_m4a[@]}"
row "fonts (system fonts)"
