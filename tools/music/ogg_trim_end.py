#!/usr/bin/env python3
"""Shortens an Ogg Vorbis file to a given number of samples without
re-encoding.

build.sh encodes the loop followed by a little of its own beginning, so that
the encoder sees how the loop continues; this script then cuts the stream
back to the loop length. It drops every packet after the one that completes
the last wanted sample, and lowers the granule position of the new last page
to the wanted length. Decoders discard what the final packet decodes past
that position (every encoder relies on this to drop the padding of the final
block), so the cut is sample-accurate, also in decoders that only trim the
final packet.

To know how many samples each packet decodes, the block size of each Vorbis
mode is read from the end of the setup header. The computed positions are
checked against the granule positions the encoder wrote on every page.

Usage: ogg_trim_end.py INPUT.ogg OUTPUT.ogg SAMPLES
"""

import struct
import sys

CAPTURE = b'OggS'
HEADER = struct.Struct('<4sBBqIIIB')  # up to and including the segment count
LAST_PAGE = 0x04
NO_POSITION = -1  # granule position of a page on which no packet ends


def _crc_table():
    table = []
    for byte in range(256):
        crc = byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else crc << 1
        table.append(crc & 0xFFFFFFFF)
    return table


CRC_TABLE = _crc_table()


def ogg_crc(data):
    """The Ogg page checksum: CRC-32, polynomial 0x04C11DB7, unreflected,
    starting at zero, computed with the checksum field zeroed."""
    crc = 0
    for byte in data:
        crc = ((crc << 8) & 0xFFFFFFFF) ^ CRC_TABLE[((crc >> 24) ^ byte) & 0xFF]
    return crc


class Page:
    def __init__(self, data, offset):
        if data[offset:offset + 4] != CAPTURE:
            raise ValueError('no Ogg page at byte %d' % offset)
        (_, self.version, self.flags, self.granule, self.serial,
         self.sequence, self.checksum, count) = HEADER.unpack_from(data, offset)
        table = offset + HEADER.size
        self.lacing = list(data[table:table + count])
        self.body = data[table + count:table + count + sum(self.lacing)]
        if len(self.body) != sum(self.lacing):
            raise ValueError('truncated Ogg page at byte %d' % offset)
        self.offset = offset
        self.length = HEADER.size + count + len(self.body)

    def to_bytes(self):
        page = bytearray(HEADER.pack(CAPTURE, self.version, self.flags,
                                     self.granule, self.serial, self.sequence,
                                     0, len(self.lacing)))
        page += bytes(self.lacing) + self.body
        struct.pack_into('<I', page, 22, ogg_crc(page))
        return bytes(page)


def split_pages(data):
    pages = []
    offset = 0
    while offset < len(data):
        page = Page(data, offset)
        pages.append(page)
        offset += page.length
    return pages


def packets(pages):
    """Yields (packet bytes, index of the page it ends on, index of its last
    segment on that page) for every complete packet."""
    pending = b''
    for page_index, page in enumerate(pages):
        start = 0
        for segment, size in enumerate(page.lacing):
            pending += page.body[start:start + size]
            start += size
            if size < 255:
                yield pending, page_index, segment
                pending = b''


class _BackwardBits:
    """Reads a Vorbis bit stream from its end towards its start."""

    def __init__(self, data):
        self.data = data
        self.position = len(data) * 8  # bits not yet read

    def bit(self):
        self.position -= 1
        return (self.data[self.position // 8] >> (self.position % 8)) & 1

    def value(self, width):
        # Fields are stored least significant bit first, so read backwards
        # the most significant bit comes first.
        result = 0
        for _ in range(width):
            result = (result << 1) | self.bit()
        return result

    def left(self):
        return self.position


def mode_block_flags(setup):
    """The block flag of each mode, from the end of the setup header.

    The modes are the last field of the header: a 6-bit count less one, then
    per mode a block flag, two 16-bit zeros and an 8-bit mapping number, and
    a framing bit. Everything before them has variable size, so the modes
    are read backwards from the framing bit, for as long as they look like
    modes, and the count found just before them confirms how many there are.
    """
    bits = _BackwardBits(setup)
    while bits.left() and not bits.bit():
        pass  # padding after the framing bit
    flags = []
    count = None
    while bits.left() >= 41 + 6:
        mapping = bits.value(8)
        transform = bits.value(16)
        window = bits.value(16)
        if mapping > 63 or transform or window:
            break
        flags.append(bits.bit())
        saved = bits.position
        if bits.value(6) + 1 == len(flags):
            count = len(flags)
        bits.position = saved
        if len(flags) > 64:
            break
    if count is None:
        raise ValueError('no Vorbis modes found at the end of the setup header')
    return list(reversed(flags[:count]))


def ilog(value):
    return value.bit_length()


def packet_ends(pages):
    """Yields (sample position at the end of the packet, page index, segment
    index) for every audio packet, checking the positions against the page
    granule positions."""
    stream = packets(pages)
    identification, _, _ = next(stream)
    if identification[:7] != b'\x01vorbis':
        raise ValueError('not a Vorbis stream')
    short_block = 1 << (identification[28] & 0x0F)
    long_block = 1 << (identification[28] >> 4)
    next(stream)  # comments
    setup, _, _ = next(stream)
    if setup[:7] != b'\x05vorbis':
        raise ValueError('the setup header is missing')
    flags = mode_block_flags(setup)
    mode_bits = ilog(len(flags) - 1)

    position = 0
    previous_block = None
    last_page = None
    for packet, page_index, segment in stream:
        if not packet or packet[0] & 1:
            raise ValueError('unexpected non-audio packet')
        mode = (packet[0] >> 1) & ((1 << mode_bits) - 1)
        if mode >= len(flags):
            raise ValueError('audio packet with an unknown mode')
        block = long_block if flags[mode] else short_block
        if previous_block is not None:
            position += previous_block // 4 + block // 4
        previous_block = block
        if last_page is not None and page_index != last_page:
            granule = pages[last_page].granule
            if granule not in (NO_POSITION, last_page_position):
                raise ValueError('computed position %d disagrees with the '
                                 'page granule position %d'
                                 % (last_page_position, granule))
        last_page = page_index
        last_page_position = position
        yield position, page_index, segment


def trim_end(data, samples):
    """Returns data cut so that the stream ends after samples."""
    pages = split_pages(data)
    first_audio_page = None
    for position, page_index, segment in packet_ends(pages):
        if first_audio_page is None:
            first_audio_page = page_index
        if position >= samples:
            break
    else:
        raise ValueError('the stream holds fewer than %d samples' % samples)
    if page_index == first_audio_page:
        # Some decoders take a first audio page whose granule position is
        # short of its packets for a trimmed start, not a trimmed end.
        raise ValueError('cannot cut within the first audio page')
    last = pages[page_index]
    last.lacing = last.lacing[:segment + 1]
    last.body = last.body[:sum(last.lacing)]
    last.granule = samples
    last.flags |= LAST_PAGE
    return data[:last.offset] + last.to_bytes()


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], 'rb') as source:
        data = source.read()
    trimmed = trim_end(data, int(argv[3]))
    with open(argv[2], 'wb') as target:
        target.write(trimmed)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
