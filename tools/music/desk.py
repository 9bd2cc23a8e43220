"""A mixing desk with a sequencer: notes go in on a grid of sixteenths, a stereo mix comes out."""

import re
from collections import defaultdict
from typing import NamedTuple

import numpy as np

from dsp import RATE, band, echo, gain, panned, ramp, reverb

TEMPO = 140  # Makes a sixteenth a whole number of samples, so the loop keeps exact time.
STEP = RATE * 60 // TEMPO // 4
BAR = 16
TRANSPOSE = -3  # Written in C, sounds in A, where the tune is bright but not shrill.


class Strip(NamedTuple):
    decibels: float
    low_cut: float = 30
    reverb: float = 0
    echo: float = 0
    duck: float = 0  # How far the strip makes way for each kick.


STRIPS = {
    "kick": Strip(-6.5),
    "snare": Strip(-8.5, 120, reverb=0.16),
    "cymbals": Strip(-13, 2000, reverb=0.08),
    "bass": Strip(-10, duck=0.55),
    "stabs": Strip(-14.5, 180, reverb=0.2, duck=0.35),
    "pad": Strip(-21, 160, reverb=0.35, duck=0.6),
    "arpeggio": Strip(-18.5, 250, reverb=0.2, echo=0.35, duck=0.3),
    "lead": Strip(-10.5, 200, reverb=0.18, echo=0.2, duck=0.1),
    "bells": Strip(-15, 250, reverb=0.3, echo=0.22),
    "wind": Strip(-12, 250, reverb=0.3),
}


def pitch_of(name):
    """The sounding MIDI pitch of a written note such as "Bb4"."""
    letter, flat, octave = re.fullmatch(r"([A-G])(b?)(\d)", name).groups()
    return "C D EF G A B".index(letter) - len(flat) + 12 * (int(octave) + 1) + TRANSPOSE


def seconds_of(steps):
    return steps * STEP / RATE


class Desk:
    """Time is a circle here: whatever rings past the last bar sounds over the first."""

    def __init__(self, bars):
        self.length = bars * BAR * STEP
        self.tracks = defaultdict(lambda: np.zeros((self.length, 2)))
        self.ducking = np.zeros(self.length)

    def put(self, strip, step, sound, level=1.0, pan=0.0):
        where = (round(step * STEP) + np.arange(len(sound))) % self.length
        self.tracks[strip][where] += level * (panned(sound, pan) if sound.ndim == 1 else sound)
        if strip == "kick":
            dip = np.concatenate([ramp(150), ramp(2 * STEP)[::-1]])
            where = (where[0] + np.arange(len(dip))) % self.length
            self.ducking[where] = np.maximum(self.ducking[where], dip)

    def beat(self, strip, bar, sound, pattern, level=1.0, pan=0.0):
        """One bar of a drum, a character a step: "X" is an accent, "x" a stroke, "-" a ghost note."""
        for step, mark in enumerate(pattern):
            if mark != ".":
                self.put(strip, bar * BAR + step, sound, level * {"X": 1, "x": 0.65, "-": 0.35}[mark], pan)

    def tune(self, strip, bar, instrument, bars, level=1.0, octave=0, pan=0.0):
        """Bars of "note:steps" words; "r" is a rest."""
        for index, text in enumerate(bars):
            step = 0
            for word in text.split():
                name, steps = word.split(":")
                if name != "r":
                    note = instrument(pitch_of(name) + 12 * octave, seconds_of(int(steps) - 0.3))
                    self.put(strip, (bar + index) * BAR + step, note, level, pan)
                step += int(steps)
            if step != BAR:
                raise ValueError(f'"{text}" lasts {step} steps, not {BAR}')

    def stem(self, name):
        strip = STRIPS[name]
        dry = band(self.tracks[name], strip.low_cut) * gain(strip.decibels)
        wet = dry + strip.echo * echo(dry, 3 * STEP) + strip.reverb * reverb(dry)
        return wet * (1 - strip.duck * self.ducking)[:, None]

    def mix(self):
        return sum(self.stem(name) for name in self.tracks)
