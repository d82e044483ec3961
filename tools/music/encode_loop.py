#!/usr/bin/env python3
"""Encodes the music loop WAV as bgSound.ogg (Vorbis) and bgSound.m4a (AAC)
so that both still loop cleanly.

A lossy encoder handed just the loop sees the music start out of silence and
stop dead, and its errors there come out as a click at the loop point. So
each encoder is given the loop with some of its own end before it (run-in)
and some of its own beginning after it (run-on), and the extra frames are
cut off again without re-encoding: for Vorbis by lowering the final granule
position (ogg_trim_end.py), for AAC with the MP4 edit list
(mp4_set_edit.py). Vorbis has no start trim that every decoder honours, so
the Vorbis file gets a run-on only.

Even then the coding error just before the loop point and just after it are
unrelated, so the seam can still turn a small corner. So several encodings
are tried, each with the loop point moved a little further into the first
bar (the file then starts up to 93 ms into the music, which nobody hears,
and still holds the whole loop), and the first one whose loop point is as
smooth as the music, or else the smoothest, is kept. The encoders are
deterministic, so the choice is reproducible.

Usage: encode_loop.py LOOP.wav OUTPUT_DIRECTORY
"""

import os
import shutil
import subprocess
import sys
import tempfile
import wave

import check_loop
import mp4_set_edit
import ogg_trim_end

SAMPLE_RATE = 44100
AAC_FRAME = 1024
AAC_PRIMING = 1024  # what ffmpeg's own AAC encoder puts before the audio
AAC_BITRATE = '96k'
# Whole AAC frames, so that the loop point falls on a frame boundary. The
# encoder needs a few frames to settle after it starts.
AAC_RUN_IN = 8 * AAC_FRAME
AAC_RUN_ON = 4 * AAC_FRAME
VORBIS_QUALITY = '3'
VORBIS_RUN_ON = 4 * AAC_FRAME
START_SHIFTS = range(0, 4096, 64)  # frames, up to 93 ms
# The music's own sharpest corners are 2 to 4 times its 99th percentile, so
# a seam within 1.5 times it is as smooth as the music; the search stops at
# the first such encoding.
GOOD_ENOUGH = 1.5


def read_loop(path):
    with wave.open(path, 'rb') as source:
        params = source.getparams()
        frames = source.readframes(params.nframes)
    if params.framerate != SAMPLE_RATE or params.sampwidth != 2:
        raise ValueError('%s is not 16-bit %d Hz' % (path, SAMPLE_RATE))
    return params, frames


def write_around(path, params, frames, run_in, run_on):
    """Writes the loop with its last run_in frames before it and its first
    run_on frames after it."""
    size = params.nchannels * params.sampwidth
    loop = len(frames) // size
    if run_in > loop or run_on > loop:
        raise ValueError('run-in and run-on must be shorter than the loop')
    before = frames[(loop - run_in) * size:] if run_in else b''
    after = frames[:run_on * size]
    with wave.open(path, 'wb') as target:
        target.setnchannels(params.nchannels)
        target.setsampwidth(params.sampwidth)
        target.setframerate(params.framerate)
        target.writeframes(before + frames + after)


def run(command):
    subprocess.run(command, check=True)


def shifted(params, frames, shift):
    """The loop starting shift frames later."""
    size = params.nchannels * params.sampwidth
    return frames[shift * size:] + frames[:shift * size]


def encode_vorbis(work, params, frames, shift):
    loop = params.nframes
    wav = os.path.join(work, 'vorbis-in.wav')
    encoded = os.path.join(work, 'vorbis-run-on.ogg')
    output = os.path.join(work, 'vorbis-%d.ogg' % shift)
    write_around(wav, params, shifted(params, frames, shift), 0, VORBIS_RUN_ON)
    # A fixed stream serial number keeps the file the same from build to build.
    run(['oggenc', '--quiet', '--serial', '1', '-q', VORBIS_QUALITY,
         '-o', encoded, wav])
    with open(encoded, 'rb') as source:
        trimmed = ogg_trim_end.trim_end(source.read(), loop)
    with open(output, 'wb') as target:
        target.write(trimmed)
    return output


def encode_aac(work, params, frames, shift):
    loop = params.nframes
    if loop % AAC_FRAME:
        raise ValueError('the loop is %d frames, not whole AAC frames' % loop)
    run_in = AAC_RUN_IN
    wav = os.path.join(work, 'aac-in.wav')
    encoded = os.path.join(work, 'aac-around.m4a')
    kept = os.path.join(work, 'aac-kept.m4a')
    output = os.path.join(work, 'aac-%d.m4a' % shift)
    write_around(wav, params, shifted(params, frames, shift), run_in,
                 AAC_RUN_ON)
    run(['ffmpeg', '-nostdin', '-loglevel', 'error', '-y', '-i', wav,
         '-c:a', 'aac', '-b:a', AAC_BITRATE, encoded])
    # Keep the packets up to the end of the loop, and write every duration
    # in samples rather than milliseconds so the edit is exact.
    packets = (AAC_PRIMING + run_in + loop) // AAC_FRAME
    run(['ffmpeg', '-nostdin', '-loglevel', 'error', '-y', '-i', encoded,
         '-c', 'copy', '-frames:a', str(packets), '-map_metadata', '-1',
         '-fflags', '+bitexact', '-movie_timescale', str(SAMPLE_RATE),
         '-movflags', '+faststart', kept])
    with open(kept, 'rb') as source:
        edited = mp4_set_edit.set_edit(source.read(), AAC_PRIMING + run_in,
                                       loop)
    with open(output, 'wb') as target:
        target.write(edited)
    return output


def seam_corners(path, expected_frames):
    """The seam corner of each channel of the decoded file."""
    channel_count, samples = check_loop.decode_pcm(path)
    if len(samples) != expected_frames * channel_count:
        raise ValueError('%s decodes to %d frames, expected %d'
                         % (path, len(samples) // channel_count,
                            expected_frames))
    edges = samples[:2 * channel_count] + samples[-2 * channel_count:]
    return [check_loop.seam_corner(channel)
            for channel in check_loop.split_channels(channel_count, edges)]


def smoothest(label, encode, loop):
    """Encodes with the loop point shifted further and further until the
    seam is as smooth as the music; returns the path of the best encoding."""
    typical = None
    best = None
    for shift in START_SHIFTS:
        path = encode(shift)
        if typical is None:
            typical = [check_loop.typical_corner(channel)
                       for channel in check_loop.decode(path)]
        ratio = max(corner / usual for corner, usual
                    in zip(seam_corners(path, loop), typical))
        print('%s, loop point moved by %d frames: seam corner %.2f x p99'
              % (label, shift, ratio))
        if best is None or ratio < best[0]:
            best = (ratio, path)
        if ratio <= GOOD_ENOUGH:
            break
    return best[1]


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    params, frames = read_loop(argv[1])
    output_directory = argv[2]
    os.makedirs(output_directory, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        vorbis = smoothest(
            'Vorbis', lambda shift: encode_vorbis(work, params, frames, shift),
            params.nframes)
        aac = smoothest(
            'AAC', lambda shift: encode_aac(work, params, frames, shift),
            params.nframes)
        shutil.copyfile(vorbis, os.path.join(output_directory, 'bgSound.ogg'))
        shutil.copyfile(aac, os.path.join(output_directory, 'bgSound.m4a'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
