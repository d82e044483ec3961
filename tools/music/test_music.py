#!/usr/bin/env python3
"""Tests of the music tools. Run: python3 -m unittest discover -s tools/music

The encoder tests need oggenc and ffmpeg and are skipped without them; the
full render takes about half a minute.
"""

import math
import os
import shutil
import struct
import subprocess
import tempfile
import unittest
import wave
from array import array

import check_loop
import encode_loop
import make_music
import mp4_set_edit
import ogg_trim_end

RATE = make_music.SAMPLE_RATE
HAVE_OGGENC = shutil.which('oggenc') is not None
HAVE_FFMPEG = shutil.which('ffmpeg') is not None and shutil.which('ffprobe')


def sine_loop(frames, cycles, amplitude=0.5, phase=0.0):
    """A sine with a whole number of cycles, so it loops seamlessly."""
    return [amplitude * math.sin(phase + 2.0 * math.pi * cycles * i / frames)
            for i in range(frames)]


def write_test_wav(path, left, right):
    make_music.write_wav(path, left, right)


class MixIntoTest(unittest.TestCase):
    CASES = [
        # bus length, start, samples, gain, expected bus
        ('inside', 6, 1, [1, 2], 1.0, [0, 1, 2, 0, 0, 0]),
        ('gain', 6, 1, [1, 2], 0.5, [0, 0.5, 1, 0, 0, 0]),
        ('tail wraps to the start', 6, 4, [1, 2, 3, 4], 1.0, [3, 4, 0, 0, 1, 2]),
        ('start past the end', 6, 8, [1, 2], 1.0, [0, 0, 1, 2, 0, 0]),
        ('longer than the loop', 3, 1, [1, 2, 3, 4, 5], 1.0, [3, 1 + 4, 2 + 5]),
    ]

    def test_cases(self):
        for name, length, start, samples, gain, expected in self.CASES:
            with self.subTest(name):
                bus = [0.0] * length
                make_music.mix_into(bus, start, samples, gain)
                self.assertEqual(bus, expected)

    def test_adds_to_what_is_there(self):
        bus = [1.0, 1.0, 1.0]
        make_music.mix_into(bus, 2, [1.0, 1.0])
        self.assertEqual(bus, [2.0, 1.0, 2.0])


class EnvelopeTest(unittest.TestCase):
    def test_starts_and_ends_silent_and_stays_in_range(self):
        for length, attack, release in ((1000, 100, 300), (50, 100, 300),
                                        (2, 1, 1), (400, 0, 0)):
            with self.subTest(length=length, attack=attack, release=release):
                envelope = make_music.sustain_envelope(length, attack, release)
                self.assertEqual(len(envelope), length)
                self.assertAlmostEqual(envelope[0], 0.0)
                self.assertLess(envelope[-1], 1e-9)
                self.assertTrue(all(0.0 <= x <= 1.0 for x in envelope))

    def test_holds_full_level_between_attack_and_release(self):
        envelope = make_music.sustain_envelope(1000, 100, 300)
        self.assertEqual(envelope[100:700], [1.0] * 600)


class DecayingPartialTest(unittest.TestCase):
    def test_matches_the_closed_form(self):
        partial = make_music.decaying_partial(RATE, 440.0, 0.3, 0.25)
        for i in (0, 1, 1000, RATE - 1):
            expected = math.sin(0.3 + 2 * math.pi * 440.0 * i / RATE) * \
                math.exp(-i / (0.25 * RATE))
            self.assertAlmostEqual(partial[i], expected, places=9)


class WavTest(unittest.TestCase):
    def test_interleaves_and_scales_to_16_bit(self):
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, 'tiny.wav')
            write_test_wav(path, [1.0, 0.0, -1.0], [0.5, -0.5, 0.25])
            with wave.open(path, 'rb') as source:
                self.assertEqual((source.getnchannels(), source.getsampwidth(),
                                  source.getframerate()), (2, 2, RATE))
                samples = array('h', source.readframes(3))
        self.assertEqual(list(samples),
                         [32767, 16384, 0, -16384, -32767, 8192])


class RenderedLoopTest(unittest.TestCase):
    """One full render, measured the way the finished file is judged."""

    @classmethod
    def setUpClass(cls):
        cls.left, cls.right = make_music.render()

    def test_length_is_the_loop_and_whole_aac_frames(self):
        self.assertEqual(len(self.left), make_music.LOOP_SAMPLES)
        self.assertEqual(len(self.right), make_music.LOOP_SAMPLES)
        self.assertEqual(make_music.LOOP_SAMPLES % encode_loop.AAC_FRAME, 0)
        self.assertTrue(30 <= make_music.LOOP_SAMPLES / RATE <= 90)

    def test_peak_is_minus_three_dbfs(self):
        peak = max(max(map(abs, self.left)), max(map(abs, self.right)))
        self.assertAlmostEqual(20 * math.log10(peak), -3.0, places=3)

    def test_has_no_dc_offset(self):
        for channel in (self.left, self.right):
            self.assertLess(abs(sum(channel) / len(channel)), 1e-6)

    def test_loop_point_is_as_smooth_as_the_music(self):
        for channel in (self.left, self.right):
            self.assertLessEqual(check_loop.seam_corner(channel),
                                 check_loop.typical_corner(channel))

    def test_tails_of_the_last_bar_sound_at_the_start(self):
        # Without wrapping, the first milliseconds would be near silent: the
        # pads, bass and plucks of the first bar all fade in.
        head = int(0.003 * RATE)
        for channel in (self.left, self.right):
            start_rms = math.sqrt(sum(x * x for x in channel[:head]) / head)
            self.assertGreater(start_rms, 0.1)

    def test_is_a_stereo_mix(self):
        difference = max(abs(a - b) for a, b in zip(self.left, self.right))
        self.assertGreater(difference, 0.05)


class CheckLoopTest(unittest.TestCase):
    FRAMES = 4410

    def problems(self, channels, frames=None):
        return check_loop.problems(check_loop.measure(channels), frames)

    def test_a_seamless_loop_passes(self):
        tone = sine_loop(self.FRAMES, 30)
        self.assertEqual(self.problems([tone, tone], self.FRAMES), [])

    def test_faults_are_found(self):
        smooth = sine_loop(self.FRAMES, 30)
        cut = sine_loop(self.FRAMES, 30.4)  # stops mid-cycle: a click
        cut_mean = sum(cut) / len(cut)
        cut = [x - cut_mean for x in cut]
        cases = [
            ('click at the loop point', [cut, cut], None, 'sharper'),
            ('DC offset', [[x + 0.01 for x in smooth]] * 2, None, 'DC'),
            ('too hot', [sine_loop(self.FRAMES, 30, 0.99)] * 2, None, 'peak'),
            ('wrong length', [smooth, smooth], self.FRAMES + 1, 'expected'),
        ]
        for name, channels, frames, word in cases:
            with self.subTest(name):
                found = self.problems(channels, frames)
                self.assertEqual(len(found), 1, found)
                self.assertIn(word, found[0])


class EncodeLoopTest(unittest.TestCase):
    def test_write_around_wraps_the_loop(self):
        with tempfile.TemporaryDirectory() as work:
            source = os.path.join(work, 'loop.wav')
            write_test_wav(source, [0.0, 0.25, 0.5, 0.75], [0.0] * 4)
            params, frames = encode_loop.read_loop(source)
            target = os.path.join(work, 'around.wav')
            encode_loop.write_around(target, params,
                                     encode_loop.shifted(params, frames, 1),
                                     2, 3)
            with wave.open(target, 'rb') as result:
                samples = array('h', result.readframes(result.getnframes()))
        left = [round(x / 8191.75) for x in samples[0::2]]
        # loop shifted by one: 1 2 3 0; two before it, three after it
        self.assertEqual(left, [3, 0, 1, 2, 3, 0, 1, 2, 3])


class OggCrcTest(unittest.TestCase):
    def test_known_value(self):
        # CRC-32 with polynomial 04C11DB7, zero start, no reflection or final
        # inversion; the published check value 765E7680 includes the
        # inversion.
        self.assertEqual(ogg_trim_end.ogg_crc(b'123456789') ^ 0xFFFFFFFF,
                         0x765E7680)


def decoded_frames(path):
    channel_count, samples = check_loop.decode_pcm(path)
    return len(samples) // channel_count


def sweep(frames, low, high):
    """A tone gliding from low to high Hz, so that a wrong starting point is
    easy to see."""
    return [0.5 * math.sin(2 * math.pi * (low + (high - low) * i / (2 * frames))
                           * i / RATE) for i in range(frames)]


def alignment_error(decoded, original, offset):
    """RMS difference between decoded and original read from offset on
    (wrapping), over the middle of the file."""
    length = len(original)
    middle = range(length // 4, 3 * length // 4)
    return math.sqrt(sum((decoded[i] - original[(i + offset) % length]) ** 2
                         for i in middle) / len(middle))


@unittest.skipUnless(HAVE_OGGENC and HAVE_FFMPEG, 'needs oggenc and ffmpeg')
class OggTrimEndTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        wav = os.path.join(cls.work, 'tone.wav')
        frames = 3 * RATE
        write_test_wav(wav, sine_loop(frames, 660), sine_loop(frames, 880))
        cls.ogg = os.path.join(cls.work, 'tone.ogg')
        subprocess.run(['oggenc', '--quiet', '-q', '3', '-o', cls.ogg, wav],
                       check=True)
        with open(cls.ogg, 'rb') as source:
            cls.data = source.read()
        cls.pages = ogg_trim_end.split_pages(cls.data)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def test_computed_positions_agree_with_the_encoder(self):
        # packet_ends raises if a page's granule position disagrees.
        ends = list(ogg_trim_end.packet_ends(self.pages))
        self.assertGreaterEqual(ends[-1][0], 3 * RATE)

    def test_encoder_pages_pass_our_checksum(self):
        for page in self.pages:
            self.assertEqual(ogg_trim_end.Page(page.to_bytes(), 0).checksum,
                             page.checksum)

    def test_cut_decodes_to_exactly_the_asked_length(self):
        first_page_end = next(page.granule for page in self.pages
                              if page.granule > 0)
        for samples in (first_page_end + 1, 2 * RATE + 333, 3 * RATE - 1):
            with self.subTest(samples=samples):
                path = os.path.join(self.work, 'cut-%d.ogg' % samples)
                with open(path, 'wb') as target:
                    target.write(ogg_trim_end.trim_end(self.data, samples))
                self.assertEqual(decoded_frames(path), samples)

    def test_refuses_what_decoders_would_not_follow(self):
        first_page_end = next(page.granule for page in self.pages
                              if page.granule > 0)
        for samples in (first_page_end, 4 * RATE):
            with self.subTest(samples=samples):
                with self.assertRaises(ValueError):
                    ogg_trim_end.trim_end(self.data, samples)


@unittest.skipUnless(HAVE_FFMPEG, 'needs ffmpeg')
class Mp4SetEditTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        wav = os.path.join(cls.work, 'tone.wav')
        tone = sine_loop(2 * RATE, 1000)
        write_test_wav(wav, tone, tone)
        cls.exact = os.path.join(cls.work, 'exact.m4a')
        cls.rounded = os.path.join(cls.work, 'rounded.m4a')
        for path, extra in ((cls.exact, ['-movie_timescale', str(RATE)]),
                            (cls.rounded, [])):
            subprocess.run(['ffmpeg', '-nostdin', '-loglevel', 'error', '-y',
                            '-i', wav, '-c:a', 'aac', '-b:a', '96k'] + extra
                           + [path], check=True)
        with open(cls.exact, 'rb') as source:
            cls.exact_data = source.read()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def test_writes_the_edit_and_durations(self):
        data = mp4_set_edit.set_edit(self.exact_data, 5000, RATE)
        path = os.path.join(self.work, 'edited.m4a')
        with open(path, 'wb') as target:
            target.write(data)
        elst = mp4_set_edit.only(mp4_set_edit.find_all(
            data, [b'moov', b'trak', b'edts', b'elst']), 'elst')
        version = data[elst]
        layout = '>Qq' if version == 1 else '>Ii'
        self.assertEqual(struct.unpack_from(layout, data, elst + 8),
                         (RATE, 5000))
        probe = subprocess.run(
            ['ffprobe', '-v', 'error', '-show_entries',
             'stream=duration_ts:format=duration', '-of', 'default=nw=1', path],
            check=True, capture_output=True, text=True).stdout
        self.assertIn('duration_ts=%d' % RATE, probe)
        self.assertIn('duration=1.000000', probe)

    def test_refuses_what_cannot_be_exact_or_is_not_there(self):
        with open(self.rounded, 'rb') as source:
            rounded = source.read()
        cases = [
            ('millisecond movie timescale', rounded, 1024, RATE),
            ('past the encoded samples', self.exact_data, 1024, 3 * RATE),
            ('before the first sample', self.exact_data, -1, RATE),
        ]
        for name, data, first, samples in cases:
            with self.subTest(name):
                with self.assertRaises(ValueError):
                    mp4_set_edit.set_edit(data, first, samples)


@unittest.skipUnless(HAVE_OGGENC and HAVE_FFMPEG, 'needs oggenc and ffmpeg')
class EncodedLoopTest(unittest.TestCase):
    """Both encodings of a short loop decode to exactly the loop, starting
    exactly where they were asked to start."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()
        # About three seconds: longer than the first Ogg page.
        frames = 130 * encode_loop.AAC_FRAME
        cls.left = sweep(frames, 1500, 3000)
        wav = os.path.join(cls.work, 'loop.wav')
        write_test_wav(wav, cls.left, sweep(frames, 1000, 2000))
        cls.params, cls.frames = encode_loop.read_loop(wav)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def check(self, path, shift):
        channels = check_loop.decode(path)
        self.assertEqual(len(channels[0]), len(self.left))
        errors = {offset: alignment_error(channels[0], self.left, offset)
                  for offset in range(shift - 4, shift + 5)}
        # Even one sample off shows clearly on this sweep.
        self.assertEqual(min(errors, key=errors.get), shift)
        self.assertLess(errors[shift], 0.02)

    def test_vorbis(self):
        for shift in (0, 192):
            with self.subTest(shift=shift):
                self.check(encode_loop.encode_vorbis(
                    self.work, self.params, self.frames, shift), shift)

    def test_aac(self):
        for shift in (0, 192):
            with self.subTest(shift=shift):
                self.check(encode_loop.encode_aac(
                    self.work, self.params, self.frames, shift), shift)


if __name__ == '__main__':
    unittest.main()
