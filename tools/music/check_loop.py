#!/usr/bin/env python3
"""Checks that encoded music files loop cleanly.

Each file is decoded with ffmpeg, which honours Vorbis end trimming and MP4
edit lists as players do, and measured: length, peak level, DC offset, the
jump from the last sample back to the first, and how sharp a corner the
waveform turns there. The music itself is smooth from one sample to the
next, so its second differences are small; a click is a sudden corner. The
largest second difference across the loop point is compared with the 99th
percentile of those inside the file.

Usage: check_loop.py [--frames N] FILE...
Exits 1 if a file fails.
"""

import math
import subprocess
import sys
from array import array

MAX_PEAK_DBFS = -0.5
MAX_DC = 0.002            # of full scale
MAX_SEAM_CORNER = 2.5     # seam second difference / 99th percentile inside


def decode_pcm(path):
    """Returns (channel count, interleaved 16-bit samples) of path."""
    probe = subprocess.run(
        ['ffprobe', '-v', 'error', '-select_streams', 'a:0', '-show_entries',
         'stream=channels', '-of', 'csv=p=0', path],
        check=True, capture_output=True, text=True).stdout
    raw = subprocess.run(
        ['ffmpeg', '-nostdin', '-v', 'error', '-i', path, '-f', 's16le',
         '-acodec', 'pcm_s16le', '-'],
        check=True, capture_output=True).stdout
    samples = array('h', raw)
    if sys.byteorder == 'big':
        samples.byteswap()
    return int(probe.strip()), samples


def split_channels(channel_count, samples):
    """Interleaved 16-bit samples as one list of floats in [-1, 1] a channel."""
    return [[x / 32768.0 for x in samples[c::channel_count]]
            for c in range(channel_count)]


def decode(path):
    """Returns the channels of path as lists of floats in [-1, 1]."""
    return split_channels(*decode_pcm(path))


def seam_corner(channel):
    """The largest second difference at the loop point, where the last
    sample is followed by the first."""
    return max(abs(channel[1] - 2.0 * channel[0] + channel[-1]),
               abs(channel[0] - 2.0 * channel[-1] + channel[-2]))


def typical_corner(channel):
    """The 99th percentile of the second differences inside the loop."""
    corners = sorted(abs(after - 2.0 * middle + before) for before, middle, after
                     in zip(channel, channel[1:], channel[2:]))
    return corners[int(0.99 * (len(corners) - 1))]


def seam_corner_ratio(channels):
    ratio = 0.0
    for channel in channels:
        typical = typical_corner(channel)
        corner = seam_corner(channel)
        ratio = max(ratio, corner / typical if typical else math.inf)
    return ratio


def measure(channels):
    """Loop measurements of decoded channels."""
    frames = len(channels[0])
    peak = max(max(map(abs, channel)) for channel in channels)
    return {
        'frames': frames,
        'peak_dbfs': 20.0 * math.log10(peak) if peak else -math.inf,
        'dc': max(abs(sum(channel) / frames) for channel in channels),
        'seam_jump': max(abs(channel[0] - channel[-1]) for channel in channels),
        'seam_corner': seam_corner_ratio(channels),
    }


def problems(result, expected_frames=None):
    found = []
    if expected_frames is not None and result['frames'] != expected_frames:
        found.append('%d frames, expected %d'
                     % (result['frames'], expected_frames))
    if result['peak_dbfs'] > MAX_PEAK_DBFS:
        found.append('peak %.2f dBFS is too hot' % result['peak_dbfs'])
    if result['dc'] > MAX_DC:
        found.append('DC offset %.4f' % result['dc'])
    if result['seam_corner'] > MAX_SEAM_CORNER:
        found.append('the loop point turns %.1f times sharper than the music'
                     % result['seam_corner'])
    return found


def report(path, result, found):
    return ('%s: %d frames, peak %.2f dBFS, DC %.5f, last-to-first jump %.4f, '
            'seam corner %.2f x p99%s'
            % (path, result['frames'], result['peak_dbfs'], result['dc'],
               result['seam_jump'], result['seam_corner'],
               '' if not found else ' -- ' + '; '.join(found)))


def main(argv):
    arguments = argv[1:]
    expected = None
    if arguments[:1] == ['--frames']:
        expected = int(arguments[1])
        arguments = arguments[2:]
    if not arguments:
        sys.stderr.write(__doc__)
        return 2
    failed = False
    for path in arguments:
        result = measure(decode(path))
        found = problems(result, expected)
        print(report(path, result, found))
        failed = failed or bool(found)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
