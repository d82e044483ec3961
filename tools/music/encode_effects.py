#!/usr/bin/env python3
"""Encodes the sound effects' WAVs as NAME.ogg (Vorbis) and NAME.m4a (AAC),
and checks the results.

An effect is heard at the moment of a tap, so both files must start with the
sound itself: Vorbis has no priming to skip, and the AAC file's edit list
skips the encoder's priming and ends at the last sample of the effect
(mp4_set_edit.py, as for the music), so players neither delay it nor add
silence after it.

Usage: encode_effects.py WAV_DIRECTORY OUTPUT_DIRECTORY [NAME...]  (all effects
without names)
"""

import math
import os
import sys
import tempfile
import wave

import check_loop
import encode_loop
import make_effects
import mp4_set_edit

VORBIS_QUALITY = '3'
AAC_BITRATE = '64k'
MAX_BYTES = 24 * 1024
# A Vorbis stream that fits one page is cut at its end by its granule
# position, which some decoders (ffmpeg's, and so Chromium's) get a block
# wrong: they drop up to a short block of the silent tail or keep up to a long
# block of silence after it. The start is exact.
TOO_SHORT = 256
TOO_LONG = 2048
ONSET_SECONDS = 0.005      # the sound is there within this long
ONSET_LEVEL = 10 ** (-30 / 20.0)
MAX_PEAK_DBFS = -1.0


def frames_of(wav):
    with wave.open(wav, 'rb') as source:
        return source.getnframes()


def encode_vorbis(wav, output):
    # A fixed stream serial number keeps the file the same from build to build.
    encode_loop.run(['oggenc', '--quiet', '--serial', '1', '-q', VORBIS_QUALITY,
                     '-o', output, wav])


def encode_aac(wav, output):
    with tempfile.TemporaryDirectory() as work:
        encoded = os.path.join(work, 'encoded.m4a')
        encode_loop.run(['ffmpeg', '-nostdin', '-loglevel', 'error', '-y',
                         '-i', wav, '-c:a', 'aac', '-b:a', AAC_BITRATE,
                         '-map_metadata', '-1', '-fflags', '+bitexact',
                         '-movie_timescale', str(encode_loop.SAMPLE_RATE),
                         encoded])
        with open(encoded, 'rb') as source:
            edited = mp4_set_edit.set_edit(source.read(), encode_loop.AAC_PRIMING,
                                           frames_of(wav))
    with open(output, 'wb') as target:
        target.write(edited)


def onset_seconds(channel):
    """When the sound first reaches the onset level."""
    for index, sample in enumerate(channel):
        if abs(sample) >= ONSET_LEVEL:
            return index / encode_loop.SAMPLE_RATE
    return math.inf


def problems(path, expected_frames):
    """What is wrong with an encoded effect: its size, length, start and
    level."""
    found = []
    size = os.path.getsize(path)
    if size > MAX_BYTES:
        found.append('%d bytes, more than %d' % (size, MAX_BYTES))
    channels = check_loop.decode(path)
    if len(channels) != 1:
        found.append('%d channels, not mono' % len(channels))
    channel = channels[0]
    if not -TOO_SHORT <= len(channel) - expected_frames <= TOO_LONG:
        found.append('%d frames, expected %d' % (len(channel), expected_frames))
    onset = onset_seconds(channel)
    if onset > ONSET_SECONDS:
        found.append('starts after %.1f ms' % (1000 * onset))
    peak = max(map(abs, channel))
    if peak and 20 * math.log10(peak) > MAX_PEAK_DBFS:
        found.append('peak %.2f dBFS is too hot' % (20 * math.log10(peak)))
    return found


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    wav_directory, output_directory = argv[1], argv[2]
    names = argv[3:] or list(make_effects.EFFECTS)
    os.makedirs(output_directory, exist_ok=True)
    failed = False
    for name in names:
        wav = os.path.join(wav_directory, name + '.wav')
        for extension, encode in (('.ogg', encode_vorbis), ('.m4a', encode_aac)):
            output = os.path.join(output_directory, name + extension)
            encode(wav, output)
            found = problems(output, frames_of(wav))
            print('%s: %d bytes%s' % (output, os.path.getsize(output),
                                       ' -- ' + '; '.join(found) if found else ''))
            failed = failed or bool(found)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
