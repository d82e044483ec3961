#!/usr/bin/env python3
"""Tests of the sound effects' generator and of the effect files the game
ships. Run: python3 -m unittest discover -s tools/music

The encoder and asset tests need oggenc and ffmpeg and are skipped without
them.
"""

import math
import os
import shutil
import tempfile
import unittest

import check_loop
import encode_effects
import make_effects
import make_music

RATE = make_effects.SAMPLE_RATE
HAVE_OGGENC = shutil.which('oggenc') is not None
HAVE_FFMPEG = shutil.which('ffmpeg') is not None and shutil.which('ffprobe')
SOUND_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                         'assets', 'sound')
NAMES = {'pickup', 'unlock', 'dial', 'button', 'door'}


def sine(frequency, seconds, amplitude=0.5):
    return [amplitude * math.sin(2 * math.pi * frequency * i / RATE)
            for i in range(int(seconds * RATE))]


def similarity(a, b):
    """Normalised correlation of two sample lists over their common length."""
    length = min(len(a), len(b))
    dot = sum(x * y for x, y in zip(a[:length], b[:length]))
    return dot / math.sqrt(sum(x * x for x in a[:length]) *
                           sum(y * y for y in b[:length]))


class RenderedEffectsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.effects = {name: make_effects.render(name)
                       for name in make_effects.EFFECTS}

    def test_the_six_effects_the_game_asks_for(self):
        self.assertEqual(set(self.effects), NAMES)

    def test_short_whole_aac_frames_starting_and_ending_silent(self):
        for name, samples in self.effects.items():
            with self.subTest(name):
                self.assertLess(len(samples) / RATE, 0.9)
                self.assertEqual(len(samples) % make_effects.AAC_FRAME, 0)
                self.assertEqual((samples[0], samples[-1]), (0.0, 0.0))
                # the fade: the last 100 samples are all but silent
                self.assertLess(max(map(abs, samples[-100:])), 1e-3)

    def test_heard_at_once_at_its_level_without_dc(self):
        for name, samples in self.effects.items():
            with self.subTest(name):
                self.assertLessEqual(encode_effects.onset_seconds(samples), 0.002)
                peak = 20 * math.log10(max(map(abs, samples)))
                self.assertAlmostEqual(peak, make_effects.EFFECTS[name][1], places=3)
                self.assertLessEqual(peak, -5.0, 'under the music')
                self.assertLess(abs(sum(samples) / len(samples)), 1e-3)

    def test_every_run_gives_the_same_samples(self):
        for name in ('door', 'unlock'):  # the ones made of noise
            with self.subTest(name):
                self.assertEqual(make_effects.render(name), self.effects[name])

    def test_the_effects_differ(self):
        names = sorted(self.effects)
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                with self.subTest(a=a, b=b):
                    self.assertLess(abs(similarity(self.effects[a], self.effects[b])), 0.5)


class BuildingBlocksTest(unittest.TestCase):
    def test_band_pass_keeps_its_band_and_damps_the_rest(self):
        cases = [(1000.0, 0.45, 0.55), (4000.0, 0.0, 0.1), (250.0, 0.0, 0.1)]
        for frequency, low, high in cases:
            with self.subTest(frequency=frequency):
                out = make_effects.band_pass(sine(frequency, 0.2), 1000.0, 4.0)
                level = max(map(abs, out[len(out) // 2:]))
                self.assertTrue(low <= level <= high, level)

    def test_parts_fit_inside_their_effect(self):
        effect = make_effects.Effect(0.05)
        effect.add(0.005, [0.5] * 1000)
        self.assertEqual(effect.bus[220], 0.0, 'starts at its time, from zero')
        self.assertEqual(effect.bus[220 + 500], 0.5)
        self.assertLess(abs(effect.bus[220 + 999]), 1e-9, 'falls to zero at its end')
        with self.assertRaises(ValueError):
            effect.add(0.04, [0.5] * 1000)


@unittest.skipUnless(HAVE_OGGENC and HAVE_FFMPEG, 'needs oggenc and ffmpeg')
class EncodedEffectsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def encoded(self, label, samples):
        wav = os.path.join(self.work, label + '.wav')
        make_music.write_wav(wav, samples)
        outputs = []
        for extension, encode in (('.ogg', encode_effects.encode_vorbis),
                                  ('.m4a', encode_effects.encode_aac)):
            output = os.path.join(self.work, label + extension)
            encode(wav, output)
            outputs.append(output)
        return outputs

    def test_an_effect_encodes_without_a_fault_in_either_format(self):
        samples = make_effects.render('pickup')
        for path in self.encoded('pickup', samples):
            with self.subTest(path):
                self.assertEqual(encode_effects.problems(path, len(samples)), [])
                self.assertGreater(similarity(check_loop.decode(path)[0], samples), 0.95)

    def test_faults_are_found(self):
        button = make_effects.render('button')
        cases = [
            ('late', [0.0] * int(0.02 * RATE) + button, 'starts after'),
            ('too hot', [x * 2.7 for x in button], 'peak'),  # -9 dBFS made -0.4
        ]
        for label, samples, word in cases:
            for path in self.encoded(label, samples):
                with self.subTest(path):
                    found = encode_effects.problems(path, len(samples))
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(word, found[0])
        ogg, _ = self.encoded('plain', button)
        self.assertIn('expected', encode_effects.problems(ogg, len(button) + 4096)[0])


@unittest.skipUnless(HAVE_FFMPEG, 'needs ffmpeg')
class ShippedEffectsTest(unittest.TestCase):
    """The files in assets/sound are the generator's effects, encoded."""

    def test_each_effect_is_there_in_both_formats_as_generated(self):
        for name in sorted(NAMES):
            samples = make_effects.render(name)
            for extension in ('.ogg', '.m4a'):
                path = os.path.join(SOUND_DIR, name + extension)
                with self.subTest(path=path):
                    self.assertTrue(os.path.isfile(path))
                    self.assertEqual(encode_effects.problems(path, len(samples)), [])
                    self.assertGreater(similarity(check_loop.decode(path)[0], samples), 0.95,
                                       'not what make_effects.py renders now: run build_effects.sh')


if __name__ == '__main__':
    unittest.main()
