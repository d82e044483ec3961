#!/usr/bin/env python3
"""Sets which samples of a single-track MP4/M4A audio file are played,
through its edit list, without re-encoding.

build.sh encodes the loop with a little of its own end before it and a little
of its beginning after it, so that the AAC encoder never sees a cut to
silence. This script then makes players skip the encoder's priming plus that
lead-in and stop after exactly one loop: it rewrites the single edit-list
entry (media time = first sample played, segment duration = samples played)
and the movie and track durations. Only fixed-size fields change, so no
offsets move.

The movie and media timescales must both equal the sample rate (build.sh
passes -movie_timescale to ffmpeg), so that the edit is sample-accurate.

Usage: mp4_set_edit.py INPUT.m4a OUTPUT.m4a FIRST_SAMPLE SAMPLES
"""

import struct
import sys

CONTAINERS = {b'moov', b'trak', b'edts', b'mdia'}


def boxes(data, start, end):
    """Yields (type, offset of the box, offset of its content, end)."""
    offset = start
    while offset < end:
        size, kind = struct.unpack_from('>I4s', data, offset)
        header = 8
        if size == 1:
            size = struct.unpack_from('>Q', data, offset + 8)[0]
            header = 16
        elif size == 0:
            size = end - offset
        if size < header or offset + size > end:
            raise ValueError('broken box at byte %d' % offset)
        yield kind, offset, offset + header, offset + size
        offset += size


def find_all(data, path, start=0, end=None):
    """Content offsets of every box at path, such as [b'moov', b'trak']."""
    end = len(data) if end is None else end
    found = []
    for kind, _, content, box_end in boxes(data, start, end):
        if kind != path[0]:
            continue
        if len(path) == 1:
            found.append(content)
        elif kind in CONTAINERS:
            found.extend(find_all(data, path[1:], content, box_end))
    return found


def only(offsets, name):
    if len(offsets) != 1:
        raise ValueError('expected one %s box, found %d' % (name, len(offsets)))
    return offsets[0]


def header_times(data, content):
    """(version, offset of the timescale field, offset of the duration field)
    for mvhd and mdhd, whose layouts agree up to the duration."""
    version = data[content]
    if version == 1:
        return version, content + 20, content + 24
    return version, content + 12, content + 16


def set_edit(data, first_sample, samples):
    data = bytearray(data)
    mvhd = only(find_all(data, [b'moov', b'mvhd']), 'mvhd')
    tkhd = only(find_all(data, [b'moov', b'trak', b'tkhd']), 'tkhd')
    mdhd = only(find_all(data, [b'moov', b'trak', b'mdia', b'mdhd']), 'mdhd')
    elst = only(find_all(data, [b'moov', b'trak', b'edts', b'elst']), 'elst')

    movie_version, movie_scale_at, movie_duration_at = header_times(data, mvhd)
    media_version, media_scale_at, media_duration_at = header_times(data, mdhd)
    movie_scale = struct.unpack_from('>I', data, movie_scale_at)[0]
    media_scale = struct.unpack_from('>I', data, media_scale_at)[0]
    if movie_scale != media_scale:
        raise ValueError('movie timescale %d differs from media timescale %d'
                         % (movie_scale, media_scale))
    media_length = struct.unpack_from(
        '>Q' if media_version == 1 else '>I', data, media_duration_at)[0]
    if first_sample < 0 or first_sample + samples > media_length:
        raise ValueError('samples %d to %d are not all in the %d encoded'
                         % (first_sample, first_sample + samples, media_length))

    struct.pack_into('>Q' if movie_version == 1 else '>I', data,
                     movie_duration_at, samples)
    track_version = data[tkhd]
    struct.pack_into('>Q' if track_version == 1 else '>I', data,
                     tkhd + (28 if track_version == 1 else 20), samples)

    edit_version = data[elst]
    if struct.unpack_from('>I', data, elst + 4)[0] != 1:
        raise ValueError('expected an edit list with one entry')
    if edit_version == 1:
        struct.pack_into('>Qq', data, elst + 8, samples, first_sample)
    else:
        struct.pack_into('>Ii', data, elst + 8, samples, first_sample)
    return bytes(data)


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], 'rb') as source:
        data = source.read()
    edited = set_edit(data, int(argv[3]), int(argv[4]))
    with open(argv[2], 'wb') as target:
        target.write(edited)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
