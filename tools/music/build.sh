#!/usr/bin/env bash
# Renders the background music loop and encodes the two files the game ships:
# assets/sound/bgSound.ogg (Vorbis) and assets/sound/bgSound.m4a (AAC).
# Installs the Debian encoders when they are missing (needs root).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
out_dir="$repo/assets/sound"

missing=()
command -v oggenc >/dev/null 2>&1 || missing+=(vorbis-tools)
command -v ffmpeg >/dev/null 2>&1 || missing+=(ffmpeg)
command -v sox >/dev/null 2>&1 || missing+=(sox)
if ((${#missing[@]})); then
    echo "installing ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
wav="$work/bgSound.wav"

python3 "$here/make_music.py" "$wav"
mkdir -p "$out_dir"

oggenc --quiet -q 3 -o "$work/bgSound.ogg" "$wav"
# No cover art, no metadata from the WAV, and the moov atom up front so the
# file can start playing before it is fully read.
ffmpeg -nostdin -loglevel error -y -i "$wav" -map_metadata -1 \
    -c:a aac -b:a 96k -movflags +faststart "$work/bgSound.m4a"

mv "$work/bgSound.ogg" "$work/bgSound.m4a" "$out_dir/"

for file in "$out_dir/bgSound.ogg" "$out_dir/bgSound.m4a"; do
    size=$(stat -c %s "$file")
    echo "$(basename "$file"): $((size / 1024)) KiB"
    if ((size > 700 * 1024)); then
        echo "error: $file is larger than 700 KiB" >&2
        exit 1
    fi
done
