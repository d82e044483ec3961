#!/usr/bin/env python3
"""Synthesizes the game's short sound effects and writes each as a mono WAV.

Six effects, each well under a second, made from sines, decaying partials and
filtered noise (a fixed random seed, so every run gives the same samples):

  button  a soft wooden tock for the shell's buttons
  dial    one ratchet tick of a dial turning
  pickup  a bright rising two-note chime when an item goes into the bar
  unlock  a lock's two clicks and a drawer sliding open
  door    the latch, a short creak and the swing of the door opening

Every effect starts at once (its first sound within a few milliseconds),
starts and ends at exactly zero, has no DC offset, is normalised to its own
peak level (set so that the effects sit under the music's -3 dBFS) and lasts
a whole number of AAC frames.

Only the standard library is used, with the music's helpers.

Usage: make_effects.py OUTPUT_DIRECTORY
"""

import math
import os
import random
import sys
from operator import mul

import make_music
from encode_loop import AAC_FRAME
from make_music import TWO_PI, decaying_partial, seconds_to_samples, weighted_sum

SAMPLE_RATE = make_music.SAMPLE_RATE
SEED = 20240612
FADE_OUT_SECONDS = 0.012
EDGE_RISE = seconds_to_samples(0.0003)
EDGE_FALL = seconds_to_samples(0.004)


def exp_decay(length, time_constant):
    """exp(-t / time_constant) over length samples."""
    shrink = math.exp(-1.0 / (time_constant * SAMPLE_RATE))
    return [shrink ** i for i in range(length)]


def glide(length, start_hz, end_hz, time_constant, phase=0.0):
    """A sine whose pitch falls (or rises) exponentially from start_hz towards
    end_hz with the given time constant."""
    out = []
    for i in range(length):
        frequency = end_hz + (start_hz - end_hz) * math.exp(
            -i / (time_constant * SAMPLE_RATE))
        phase += TWO_PI * frequency / SAMPLE_RATE
        out.append(math.sin(phase))
    return out


def noise(rng, length):
    return [rng.gauss(0.0, 0.5) for _ in range(length)]


def band_pass(samples, centre_hz, q):
    """A two-pole resonant band-pass (constant peak gain), as in the usual
    audio filter cookbook."""
    w = TWO_PI * centre_hz / SAMPLE_RATE
    alpha = math.sin(w) / (2.0 * q)
    a0 = 1.0 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def low_pass(samples, cutoff_hz):
    """A one-pole low-pass."""
    k = 1.0 - math.exp(-TWO_PI * cutoff_hz / SAMPLE_RATE)
    y = 0.0
    out = []
    for x in samples:
        y += k * (x - y)
        out.append(y)
    return out


def shaped(samples, envelope):
    return list(map(mul, samples, envelope))


class Effect:
    """One effect being put together: sounds added at their start times."""

    def __init__(self, seconds):
        self.bus = [0.0] * seconds_to_samples(seconds)

    def add(self, at_seconds, samples, gain=1.0):
        """Adds samples from at_seconds on; they rise over a fraction of a
        millisecond and fall to zero over their last few, so that no part
        starts or stops with a step."""
        start = seconds_to_samples(at_seconds)
        if start + len(samples) > len(self.bus):
            raise ValueError('a sound runs past the end of the effect')
        edges = make_music.sustain_envelope(len(samples), EDGE_RISE, EDGE_FALL)
        make_music.mix_into(self.bus, start, shaped(samples, edges), gain)


def click(rng, seconds, centre_hz, q, decay):
    """A short knock: a burst of noise ringing in one band."""
    length = seconds_to_samples(seconds)
    return shaped(band_pass(noise(rng, length), centre_hz, q),
                  exp_decay(length, decay))


def thump(seconds, start_hz, end_hz, decay):
    """A low, quickly falling knock of a body."""
    length = seconds_to_samples(seconds)
    return shaped(glide(length, start_hz, end_hz, 0.02), exp_decay(length, decay))


def chime(frequency, seconds, decay):
    """A bright bell-like note: harmonic partials dying away faster the
    higher they are."""
    length = seconds_to_samples(seconds)
    partials = [decaying_partial(length, frequency * ratio, 0.0, decay / ratio)
                for ratio in (1.0, 2.0, 3.01)]
    return weighted_sum(partials, (1.0, 0.35, 0.12))


def button(rng):
    effect = Effect(0.09)
    effect.add(0.0, thump(0.09, 1150.0, 720.0, 0.016))
    effect.add(0.0, click(rng, 0.02, 3200.0, 2.0, 0.002), 0.5)
    return effect.bus


def dial(rng):
    effect = Effect(0.075)
    for at, pitch in ((0.0, 1.0), (0.014, 0.84)):
        effect.add(at, click(rng, 0.03, 4600.0 * pitch, 3.0, 0.0025))
        effect.add(at, decaying_partial(seconds_to_samples(0.05),
                                        2300.0 * pitch, 0.0, 0.007), 0.35)
    return effect.bus


def pickup(rng):
    del rng  # a pure tone
    effect = Effect(0.42)
    effect.add(0.0, chime(make_music.midi_to_hz(88), 0.3, 0.09), 0.8)    # E6
    effect.add(0.075, chime(make_music.midi_to_hz(95), 0.34, 0.12))      # B6
    return effect.bus


def unlock(rng):
    effect = Effect(0.5)
    # The bolt: two clicks, the second one higher, each with the knock of
    # the mechanism behind it.
    for at, pitch, gain in ((0.0, 1.0, 1.0), (0.085, 1.35, 0.8)):
        effect.add(at, click(rng, 0.04, 2400.0 * pitch, 4.0, 0.004), gain)
        effect.add(at, thump(0.06, 260.0 * pitch, 140.0 * pitch, 0.012), 0.45 * gain)
    # The drawer: low rumbling noise swelling and dying away.
    slide_seconds = 0.34
    length = seconds_to_samples(slide_seconds)
    swell = [math.sin(math.pi * i / length) ** 2 for i in range(length)]
    rumble = band_pass(low_pass(noise(rng, length), 900.0), 380.0, 0.8)
    effect.add(0.15, shaped(rumble, swell), 1.2)
    return effect.bus


def door(rng):
    effect = Effect(0.85)
    # The latch.
    effect.add(0.0, click(rng, 0.05, 1900.0, 3.0, 0.005), 0.7)
    effect.add(0.0, thump(0.08, 170.0, 95.0, 0.025), 0.6)
    # The creak: a hinge that sticks and slips, a pulse train whose rate
    # rises and falls, ringing in the wood's two bands.
    start, seconds = 0.07, 0.55
    length = seconds_to_samples(seconds)
    pulses = [0.0] * length
    position = 0.0
    while position < length:
        pulses[int(position)] = 1.0
        progress = position / length
        rate = 55.0 + 70.0 * math.sin(math.pi * progress)
        position += SAMPLE_RATE / rate * rng.uniform(0.9, 1.1)
    body = [a + 0.6 * b for a, b in zip(band_pass(pulses, 720.0, 9.0),
                                         band_pass(pulses, 1650.0, 12.0))]
    swell = [math.sin(math.pi * i / length) ** 1.5 for i in range(length)]
    effect.add(start, shaped(body, swell), 30.0)
    # The door's swing: a soft breath of low noise.
    swing = seconds_to_samples(0.5)
    breath = [math.sin(math.pi * i / swing) ** 2 for i in range(swing)]
    effect.add(0.3, shaped(low_pass(low_pass(noise(rng, swing), 300.0), 300.0),
                           breath), 1.5)
    return effect.bus


# name: (renderer, peak level in dBFS)
EFFECTS = {
    'button': (button, -9.0),
    'dial': (dial, -10.0),
    'pickup': (pickup, -6.0),
    'unlock': (unlock, -6.0),
    'door': (door, -5.0),
}


def finished(samples, peak_dbfs):
    """No DC, a short fade to exactly zero at the end, and the peak set."""
    mean = sum(samples) / len(samples)
    samples = [x - mean for x in samples]
    fade = seconds_to_samples(FADE_OUT_SECONDS)
    for i in range(fade):
        samples[-fade + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / fade)
    # Both ends at zero: the fade ends there, the start is a zero sample.
    samples[0] = 0.0
    samples[-1] = 0.0
    peak = max(map(abs, samples))
    factor = 10.0 ** (peak_dbfs / 20.0) / peak
    return [x * factor for x in samples]


def render(name):
    """The effect's samples, floats in [-1, 1], silence added after the fade
    up to a whole number of AAC frames (so that the AAC encoder pads nothing
    that a player could add to the effect)."""
    renderer, peak_dbfs = EFFECTS[name]
    rng = random.Random('%d/%s' % (SEED, name))
    samples = finished(renderer(rng), peak_dbfs)
    return samples + [0.0] * (-len(samples) % AAC_FRAME)


def describe(samples):
    peak = max(map(abs, samples))
    return '%.3f s, peak %.2f dBFS' % (len(samples) / SAMPLE_RATE,
                                       20.0 * math.log10(peak))


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for name in EFFECTS:
        samples = render(name)
        path = os.path.join(argv[1], name + '.wav')
        make_music.write_wav(path, samples)
        print('%s: %s' % (path, describe(samples)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
