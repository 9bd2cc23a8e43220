"""The band. Each instrument returns one note, mono or stereo, with a peak near 1."""

from functools import cache

import numpy as np

from dsp import RATE, band, faded, harmonics, hertz, noise, panned, timeline


def saw(k):
    return 1 / k


def hollow(k):
    """Between a square and a saw: round, but it still carries over the chords."""
    return (1 if k % 2 else 0.4) / k


def detuned(frequency, cents):
    return frequency * 2 ** (cents / 1200)


def normalised(signal):
    return signal / np.abs(signal).max()


@cache
def lead(pitch, seconds):
    """Scoops into the note and adds vibrato when it is held, like a singer."""
    t = timeline(seconds + 0.04)
    vibrato = 16 * np.sin(2 * np.pi * 5.6 * t) * np.clip((t - 0.16) / 0.2, 0, 1)
    frequency = detuned(hertz(pitch), vibrato - 45 * np.exp(-t / 0.014))
    cutoff = 2300 + 3600 * np.exp(-t / 0.09)
    tone = panned(harmonics(frequency, cutoff, hollow))
    for side in (-1, 1):
        tone += 0.24 * panned(harmonics(detuned(frequency, 9 * side), cutoff, saw, side), 0.7 * side)
    level = 0.68 + 0.32 * np.exp(-t / 0.08)
    return faded(normalised(tone * level[:, None]), 0.005, 0.06)


@cache
def bell(pitch, seconds):
    """A struck bar. It rings on past its written length."""
    t = timeline(seconds + 0.9)
    partials = ((1, 1, 0.42), (2, 0.28, 0.22), (3, 0.1, 0.12), (4.01, 0.2, 0.07), (6.27, 0.06, 0.025))
    tone = sum(
        level * np.sin(2 * np.pi * ratio * hertz(pitch) * t) * np.exp(-t / decay)
        for ratio, level, decay in partials
        if ratio * hertz(pitch) < 15000
    )
    return faded(normalised(tone), 0.0015, 0.3)


@cache
def pluck(pitch, seconds):
    t = timeline(seconds + 0.16)
    tone = harmonics(np.full(len(t), hertz(pitch)), 700 + 4500 * np.exp(-t / 0.035), hollow)
    return faded(normalised(tone * np.exp(-t / 0.08)), 0.002, 0.05)


@cache
def bass(pitch, seconds):
    """A sine for weight, and harmonics that a laptop's speakers can still play."""
    t = timeline(seconds)
    frequency = np.full(len(t), hertz(pitch))
    tone = harmonics(frequency, 420 + 1500 * np.exp(-t / 0.06), saw)
    tone += 0.45 * np.sin(2 * np.pi * frequency * t)
    return faded(normalised(tone * (0.7 + 0.3 * np.exp(-t / 0.1))), 0.004, 0.025)


def ensemble(pitch, t, cutoff):
    """Detuned saws spread across the stereo field."""
    phases = np.random.default_rng(pitch).uniform(0, 2 * np.pi, 4)
    voices = zip((-12, -4, 5, 11), (-0.9, 0.4, -0.4, 0.9), phases)
    return normalised(
        sum(
            panned(harmonics(np.full(len(t), detuned(hertz(pitch), cents)), cutoff, saw, phase), side)
            for cents, side, phase in voices
        )
    )


@cache
def stab(pitch, seconds):
    t = timeline(seconds + 0.06)
    tone = ensemble(pitch, t, 1300 + 4200 * np.exp(-t / 0.07))
    return faded(tone * np.exp(-t / 0.25)[:, None], 0.003, 0.07)


@cache
def pad(pitch, seconds):
    return faded(ensemble(pitch, timeline(seconds + 0.15), 1700), 0.08, 0.25)


@cache
def kick():
    t = timeline(0.26)
    body = np.sin(2 * np.pi * np.cumsum(52 + 150 * np.exp(-t / 0.022)) / RATE) * np.exp(-t / 0.085)
    beater = band(noise(0.26, 10), 1200, 5000) * np.exp(-t / 0.005)
    return faded(normalised(np.tanh(1.7 * body) + 0.25 * beater), 0.001, 0.06)


@cache
def snare():
    t = timeline(0.25)
    shell = np.sin(2 * np.pi * np.cumsum(185 + 70 * np.exp(-t / 0.012)) / RATE) * np.exp(-t / 0.045)
    wires = band(noise(0.25, 11), 1300, 7500) * np.exp(-t / 0.055)
    return faded(normalised(np.tanh(shell + 0.9 * wires)), 0.001)


@cache
def clap():
    t = timeline(0.25)
    hands = sum((t >= at) * np.exp(-np.abs(t - at) / decay) for at, decay in ((0, 0.004), (0.009, 0.004), (0.019, 0.05)))
    sides = [band(noise(0.25, seed), 900, 3200) * hands for seed in (12, 13)]
    return faded(normalised(panned(sides[0], -0.5) + panned(sides[1], 0.5)), 0.001)


def cymbal(decay, low, seed):
    t = timeline(6 * decay)
    return faded(normalised(band(noise(6 * decay, seed), low, 11000) * np.exp(-t / decay)), 0.001, decay)


@cache
def closed_hat():
    return cymbal(0.016, 7500, 14)


@cache
def open_hat():
    return cymbal(0.06, 6500, 15)


@cache
def crash():
    return np.stack([cymbal(0.42, 4000, seed) for seed in (16, 17)], axis=1)


@cache
def sleigh_bells():
    """A strap of small bells, each with its own pitch and struck a moment apart."""
    t = timeline(0.22)
    random = np.random.default_rng(18)
    shake = np.zeros((len(t), 2))
    for _ in range(28):
        since = np.maximum(t - random.uniform(0, 0.03), 0)
        ring = np.sin(2 * np.pi * random.uniform(4200, 9500) * since) * np.exp(-since / 0.04)
        shake += panned(ring, random.uniform(-0.8, 0.8))
    return faded(normalised(shake))


def wind(seconds):
    """A gust that rises in level and pitch towards the next downbeat."""
    progress = timeline(seconds) / seconds
    sides = [
        band(noise(seconds, seed), 400, 1400) * (1 - progress) + band(noise(seconds, seed + 2), 2000, 7000) * progress**2
        for seed in (19, 20)
    ]
    return faded(normalised(np.stack(sides, axis=1) * progress[:, None] ** 1.5), 0.01, 0.12)
