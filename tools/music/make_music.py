#!/usr/bin/env python3
"""Synthesizes the game's background music loop and writes it as a WAV file.

The piece is 16 bars of 4/4 at 80 BPM (48 seconds) in A minor: warm detuned
pads, a soft sine bass, a plucked arpeggio and a bell melody with a ping-pong
echo. Everything is rendered into circular buffers one loop long, so a note
whose tail runs past the end continues at the start of the buffer and the
file loops without a seam.

Only the standard library is used. Each note is computed as a whole list with
comprehensions and then added into the buffer slice by slice, which keeps the
per-sample work in pure Python small; rendered notes are cached and reused.

Usage: make_music.py [OUTPUT.wav]
"""

import math
import random
import sys
import wave
from array import array
from itertools import accumulate, repeat
from operator import attrgetter, mul

SAMPLE_RATE = 44100
BEATS_PER_MINUTE = 80
BEATS_PER_BAR = 4
BARS = 16
PEAK_DBFS = -3.0
SEED = 20240611

# Rounded down to a multiple of 16 samples, so that the loop (64 beats) is a
# whole number of 1024-sample AAC frames and the encoder adds no padding at
# the end; the tempo moves by less than 0.01 BPM.
SAMPLES_PER_BEAT = SAMPLE_RATE * 60 // BEATS_PER_MINUTE // 16 * 16
LOOP_SAMPLES = SAMPLES_PER_BEAT * BEATS_PER_BAR * BARS

# The progression: (bars, bass note, pad notes, arpeggio tones), MIDI numbers.
# The last two bars (Esus4, then E7) are the dominant that resolves back into
# the opening A minor chord when the loop wraps around.
PROGRESSION = [
    (2, 45, [57, 60, 64, 71], [57, 64, 67, 71, 72]),  # Am9
    (2, 41, [57, 60, 64, 67], [53, 60, 64, 67, 69]),  # Fmaj9
    (2, 48, [60, 64, 67, 71], [55, 60, 64, 71, 74]),  # Cmaj9
    (2, 40, [55, 59, 62, 64], [52, 59, 62, 67, 71]),  # Em7
    (2, 38, [53, 57, 60, 64], [50, 57, 60, 64, 65]),  # Dm9
    (2, 34, [53, 57, 62, 64], [58, 62, 65, 69, 76]),  # Bbmaj7#11
    (2, 41, [57, 60, 62, 67], [53, 60, 62, 67, 69]),  # F6/9
    (1, 40, [57, 59, 64, 71], [52, 57, 59, 64, 71]),  # Esus4
    (1, 40, [56, 59, 62, 64], [52, 56, 59, 62, 68]),  # E7
]

# Two arpeggio figures of eight eighth notes, indices into the chord's
# arpeggio tones; None is a rest. They alternate bar by bar.
ARPEGGIO_FIGURES = [
    [0, 2, 3, 4, 1, 3, 2, 4],
    [0, 3, 2, 4, None, 3, 1, None],
]

# The bell melody as (beat from the start, MIDI note). The closing G#4 leads
# into the A4 that opens the loop.
MELODY = [
    (0, 69), (2, 76), (3, 74), (4, 72), (6, 71),
    (8, 69), (11, 72), (12, 76),
    (16, 79), (19, 76), (20, 74), (22, 71),
    (24, 71), (27, 74), (28, 67),
    (32, 69), (35, 72), (36, 76), (38, 77),
    (40, 76), (43, 74), (44, 69),
    (48, 72), (51, 74), (52, 67),
    (56, 71), (59, 69),
    (60, 71), (61.5, 74), (63, 68),
]

TWO_PI = 2.0 * math.pi


def midi_to_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def seconds_to_samples(seconds):
    return int(round(seconds * SAMPLE_RATE))


def pan_gains(pan):
    """Equal-power gains (left, right) for pan in [-1, 1]."""
    angle = (pan + 1.0) * math.pi / 4.0
    return math.cos(angle), math.sin(angle)


def mix_into(bus, start, samples, gain=1.0):
    """Adds samples * gain into the circular bus beginning at index start.

    Whatever runs past the end of the bus continues at its beginning, so a
    note's tail that outlasts the loop is heard at the start of the loop.
    """
    length = len(bus)
    position = start % length
    offset = 0
    total = len(samples)
    while offset < total:
        chunk = min(length - position, total - offset)
        end = position + chunk
        bus[position:end] = [
            mixed + gain * sample for mixed, sample
            in zip(bus[position:end], samples[offset:offset + chunk])]
        offset += chunk
        position = 0


def sustain_envelope(length, attack, release):
    """Raised-cosine attack, flat sustain, raised-cosine release; length samples.

    Starts and ends at exactly zero so that notes never click.
    """
    attack = max(1, min(attack, length // 2))
    release = max(1, min(release, length - attack))
    sustain = length - attack - release
    rise = [0.5 - 0.5 * math.cos(math.pi * i / attack) for i in range(attack)]
    fall = [0.5 + 0.5 * math.cos(math.pi * (i + 1) / release)
            for i in range(release)]
    return rise + [1.0] * sustain + fall


def decaying_partial(length, frequency, phase, time_constant):
    """sin(phase + 2 pi f t) * exp(-t / time_constant), length samples.

    Computed as the imaginary part of a rotating, shrinking phasor; the
    running product is done by accumulate, in C, not sample by sample."""
    step = TWO_PI * frequency / SAMPLE_RATE
    shrink = math.exp(-1.0 / (time_constant * SAMPLE_RATE))
    turn = complex(shrink * math.cos(step), shrink * math.sin(step))
    start = complex(math.cos(phase), math.sin(phase))
    phasors = accumulate(repeat(turn, length - 1), mul, initial=start)
    return list(map(attrgetter('imag'), phasors))


def weighted_sum(lists, weights):
    return [sum(map(mul, column, weights)) for column in zip(*lists)]


class Instruments:
    """Renders single notes; identical notes are rendered once."""

    def __init__(self, rng):
        self.rng = rng
        self.cache = {}

    def _cached(self, key, render):
        if key not in self.cache:
            self.cache[key] = render()
        return self.cache[key]

    def pad(self, note, length):
        """Three detuned, softly phase-modulated sines spread across the
        stereo field. Returns (left, right)."""
        def render():
            attack = seconds_to_samples(1.8)
            release = seconds_to_samples(2.6)
            envelope = sustain_envelope(length, attack, release)
            base = midi_to_hz(note)
            sin = math.sin
            voices = []
            for cents, brightness in ((-7.0, 0.45), (0.0, 0.6), (6.0, 0.45)):
                step = TWO_PI * base * 2.0 ** (cents / 1200.0) / SAMPLE_RATE
                phase = self.rng.random() * TWO_PI
                voices.append([sin(x + brightness * sin(x)) for x
                               in [phase + step * i for i in range(length)]])
            # Flat voice on the left, sharp voice on the right.
            (flat_left, flat_right), (middle, _), (sharp_left, sharp_right) = (
                pan_gains(-0.7), pan_gains(0.0), pan_gains(0.7))
            left = [gain * (flat_left * flat + middle * centre
                            + sharp_left * sharp)
                    for gain, flat, centre, sharp in zip(envelope, *voices)]
            right = [gain * (flat_right * flat + middle * centre
                             + sharp_right * sharp)
                     for gain, flat, centre, sharp in zip(envelope, *voices)]
            return left, right
        return self._cached(('pad', note, length), render)

    def bass(self, note, length):
        """A round sine with a touch of second harmonic. Mono."""
        def render():
            envelope = sustain_envelope(length, seconds_to_samples(0.5),
                                        seconds_to_samples(1.6))
            step = TWO_PI * midi_to_hz(note) / SAMPLE_RATE
            sin = math.sin
            tone = [sin(step * i) + 0.22 * sin(2.0 * step * i)
                    for i in range(length)]
            return list(map(mul, tone, envelope))
        return self._cached(('bass', note, length), render)

    def pluck(self, note):
        """A soft plucked string: harmonics that die away faster the higher
        they are. Mono, normalised to a peak near 1."""
        def render():
            length = seconds_to_samples(2.4)
            frequency = midi_to_hz(note)
            partials = [decaying_partial(length, frequency * number, 0.0, decay)
                        for number, decay in ((1, 0.8), (2, 0.32), (3, 0.18),
                                              (4, 0.1))]
            tone = weighted_sum(partials, (1.0, 0.4, 0.16, 0.07))
            envelope = sustain_envelope(length, seconds_to_samples(0.006),
                                      seconds_to_samples(0.4))
            return list(map(mul, tone, envelope))
        return self._cached(('pluck', note), render)

    def bell(self, note):
        """A glassy bell from inharmonic partials with long decays. Mono."""
        def render():
            length = seconds_to_samples(5.0)
            frequency = midi_to_hz(note)
            spectrum = ((1.0, 1.0, 2.8), (2.0, 0.3, 1.5), (2.76, 0.28, 1.0),
                        (4.07, 0.1, 0.55), (5.4, 0.06, 0.3))
            partials = [decaying_partial(length, frequency * ratio,
                                         self.rng.random() * TWO_PI, decay)
                        for ratio, _, decay in spectrum]
            tone = weighted_sum(partials,
                                [amplitude for _, amplitude, _ in spectrum])
            envelope = sustain_envelope(length, seconds_to_samples(0.01),
                                      seconds_to_samples(0.8))
            return list(map(mul, tone, envelope))
        return self._cached(('bell', note), render)


def new_bus():
    return [0.0] * LOOP_SAMPLES


def rotated(bus, shift):
    """The bus delayed by shift samples around the loop."""
    shift %= len(bus)
    return bus[-shift:] + bus[:-shift] if shift else bus[:]


ECHO_GAINS = (0.3, 0.18, 0.1, 0.05)


def with_ping_pong_echo(dry_left, dry_right):
    """The dry buses plus dotted-eighth echoes that alternate sides.

    The delay wraps around the loop like every note does, so echoes of the
    last bar sound in the first one.
    """
    delay = SAMPLES_PER_BEAT * 3 // 4
    taps_left, taps_right = [dry_left], [dry_right]
    for tap, gain in enumerate(ECHO_GAINS, start=1):
        crossed = tap % 2 == 1
        taps_left.append(rotated(dry_right if crossed else dry_left, delay * tap))
        taps_right.append(rotated(dry_left if crossed else dry_right, delay * tap))
    weights = (1.0,) + ECHO_GAINS
    return weighted_sum(taps_left, weights), weighted_sum(taps_right, weights)


def remove_dc(bus):
    mean = sum(bus) / len(bus)
    return [sample - mean for sample in bus]


def normalise(left, right, peak_dbfs=PEAK_DBFS):
    """Scales both channels by one factor so the louder peak sits at
    peak_dbfs."""
    peak = max(max(map(abs, left)), max(map(abs, right)))
    target = 10.0 ** (peak_dbfs / 20.0)
    factor = target / peak if peak > 0 else 1.0
    return [x * factor for x in left], [x * factor for x in right]


def render():
    """Renders one loop; returns (left, right) as float lists in [-1, 1]."""
    rng = random.Random(SEED)
    instruments = Instruments(rng)
    pad_left, pad_right = new_bus(), new_bus()
    dry_left, dry_right = new_bus(), new_bus()
    samples_per_bar = SAMPLES_PER_BEAT * BEATS_PER_BAR
    eighth = SAMPLES_PER_BEAT // 2
    bass_gain_left, bass_gain_right = pan_gains(0.0)

    bar = 0
    for bars, bass_note, pad_notes, tones in PROGRESSION:
        start = bar * samples_per_bar
        length = bars * samples_per_bar
        # Pads and bass hold for the whole chord; their releases overlap the
        # next chord's slow attack.
        pad_length = length + seconds_to_samples(2.6)
        for note in pad_notes:
            left, right = instruments.pad(note, pad_length)
            mix_into(pad_left, start, left, 0.085)
            mix_into(pad_right, start, right, 0.085)
        bass = instruments.bass(bass_note, length + seconds_to_samples(1.6))
        mix_into(pad_left, start, bass, 0.24 * bass_gain_left)
        mix_into(pad_right, start, bass, 0.24 * bass_gain_right)

        for bar_in_chord in range(bars):
            figure = ARPEGGIO_FIGURES[(bar + bar_in_chord) % 2]
            bar_start = start + bar_in_chord * samples_per_bar
            for step, index in enumerate(figure):
                if index is None:
                    continue
                accent = 1.0 if step % 4 == 0 else 0.78
                velocity = accent * rng.uniform(0.85, 1.0)
                nudge = int(rng.uniform(-0.006, 0.006) * SAMPLE_RATE)
                onset = max(0, bar_start + step * eighth + nudge)
                pan = 0.45 * math.sin(TWO_PI * (onset / samples_per_bar) / 4.0)
                gain_left, gain_right = pan_gains(pan)
                tone = instruments.pluck(tones[index])
                mix_into(dry_left, onset, tone, 0.11 * velocity * gain_left)
                mix_into(dry_right, onset, tone, 0.11 * velocity * gain_right)
        bar += bars

    for beat, note in MELODY:
        onset = int(beat * SAMPLES_PER_BEAT)
        gain_left, gain_right = pan_gains(0.25)
        velocity = rng.uniform(0.85, 1.0)
        tone = instruments.bell(note)
        mix_into(dry_left, onset, tone, 0.14 * velocity * gain_left)
        mix_into(dry_right, onset, tone, 0.14 * velocity * gain_right)

    wet_left, wet_right = with_ping_pong_echo(dry_left, dry_right)
    mix_into(pad_left, 0, wet_left)
    mix_into(pad_right, 0, wet_right)
    return normalise(remove_dc(pad_left), remove_dc(pad_right))


def to_pcm16(*channels):
    """Interleaves float channels into little-endian 16-bit PCM bytes."""
    count = len(channels)
    frames = array('h', bytes(2 * count * len(channels[0])))
    for index, channel in enumerate(channels):
        frames[index::count] = array('h', [int(round(x * 32767.0))
                                           for x in channel])
    if sys.byteorder == 'big':
        frames.byteswap()
    return frames.tobytes()


def write_wav(path, *channels):
    """Writes one float list per channel (the music: left and right)."""
    with wave.open(path, 'wb') as output:
        output.setnchannels(len(channels))
        output.setsampwidth(2)
        output.setframerate(SAMPLE_RATE)
        output.writeframes(to_pcm16(*channels))


def describe(left, right):
    peak = max(max(map(abs, left)), max(map(abs, right)))
    seam = max(abs(left[0] - left[-1]), abs(right[0] - right[-1]))
    return ('%.2f s, peak %.2f dBFS, seam step %.5f, DC %.2e / %.2e'
            % (len(left) / SAMPLE_RATE, 20.0 * math.log10(peak), seam,
               sum(left) / len(left), sum(right) / len(right)))


def main(argv):
    output = argv[1] if len(argv) > 1 else 'bgSound.wav'
    left, right = render()
    write_wav(output, left, right)
    print('%s: %s' % (output, describe(left, right)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
