#!/usr/bin/env bash
# Renders the background music loop and encodes the two files the game ships:
# assets/sound/bgSound.ogg (Vorbis) and assets/sound/bgSound.m4a (AAC).
# Installs the Debian encoders when they are missing (needs root).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
out_dir="$repo/assets/sound"
max_bytes=$((700 * 1024))

source "$here/encoders.sh"
need_commands oggenc:vorbis-tools ffmpeg:ffmpeg soxi:sox

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 "$here/make_music.py" "$work/bgSound.wav"
loop_frames=$(soxi -s "$work/bgSound.wav")
python3 "$here/encode_loop.py" "$work/bgSound.wav" "$work/encoded"
python3 "$here/check_loop.py" --frames "$loop_frames" \
    "$work/encoded/bgSound.ogg" "$work/encoded/bgSound.m4a"

mkdir -p "$out_dir"
for name in bgSound.ogg bgSound.m4a; do
    size=$(stat -c %s "$work/encoded/$name")
    echo "$name: $((size / 1024)) KiB"
    if ((size > max_bytes)); then
        echo "error: $name is larger than $((max_bytes / 1024)) KiB" >&2
        exit 1
    fi
    mv "$work/encoded/$name" "$out_dir/$name"
done
