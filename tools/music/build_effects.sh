#!/usr/bin/env bash
# Renders the sound effects and encodes the files the game ships: assets/sound/NAME.ogg
# (Vorbis) and assets/sound/NAME.m4a (AAC) for button, dial, pickup, unlock, door.
# Installs the Debian encoders when they are missing (needs root).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
out_dir="$repo/assets/sound"

source "$here/encoders.sh"
need_commands oggenc:vorbis-tools ffmpeg:ffmpeg

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 "$here/make_effects.py" "$work/wav"
# Checks every file as it encodes it (size, length, start, level); fails on any fault.
python3 "$here/encode_effects.py" "$work/wav" "$work/encoded"
mkdir -p "$out_dir"
mv "$work"/encoded/* "$out_dir/"
