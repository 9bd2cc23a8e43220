"""Signal building blocks. Mono signals have the shape (n,), stereo ones (n, 2)."""

import numpy as np

RATE = 44100


def timeline(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def hertz(pitch):
    """The frequency of a MIDI pitch."""
    return 440 * 2 ** ((pitch - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def noise(seconds, seed):
    return np.random.default_rng(seed).standard_normal(len(timeline(seconds)))


def ramp(count):
    """Rises from 0 to 1 with no corner at either end."""
    return np.sin(np.linspace(0, np.pi / 2, count)) ** 2


def faded(signal, attack=0.002, release=0.02):
    """Starts and ends at zero, so that it cannot click."""
    shape = np.ones(len(signal))
    rise, fall = round(attack * RATE), round(release * RATE)
    shape[:rise] *= ramp(rise)
    shape[-fall:] *= ramp(fall)[::-1]
    return (signal.T * shape).T


def panned(signal, position=0.0):
    """Places a mono signal between -1 (left) and 1 (right), at constant power."""
    angle = (position + 1) * np.pi / 4
    return np.outer(signal, [np.cos(angle), np.sin(angle)]) * np.sqrt(2)


def band(signal, low=None, high=None):
    """Keeps the frequencies from low to high. The signal is taken as one turn of a loop."""
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE)
    response = np.ones(len(frequencies), complex)
    for corner, passes_above in ((low, True), (high, False)):
        if corner:
            s = 1j * frequencies / corner
            response *= (s * s if passes_above else 1) / (s * s + np.sqrt(2) * s + 1)
    return np.fft.irfft(np.fft.rfft(signal.T) * response, len(signal)).T


def harmonics(frequency, cutoff, weight, phase=0.0):
    """Sums harmonics under a moving low-pass filter, so nothing aliases.

    `frequency` has one value a sample; `weight(k)` is the strength of harmonic k.
    """
    angle = phase + 2 * np.pi * np.cumsum(frequency) / RATE
    top = min(4 * np.max(cutoff), 15000)
    total = np.zeros(len(frequency))
    for k in range(1, int(top / frequency.max()) + 1):
        total += weight(k) * np.sin(k * angle) / np.sqrt(1 + (k * frequency / cutoff) ** 4)
    return total


def echo(signal, delay, feedback=0.4, repeats=4):
    """Darkened repeats, `delay` samples apart, that bounce from side to side."""
    source = band(signal.mean(axis=1), 400, 3500)
    return sum(
        panned(np.roll(source, delay * n), 0.7 * (-1) ** n) * feedback ** (n - 1)
        for n in range(1, repeats + 1)
    )


def reverb(signal, seconds=1.6):
    """A hall whose highs die first. What rings past the end comes round to the start."""
    t = timeline(seconds)
    source = np.fft.rfft(signal.mean(axis=1))
    sides = []
    for seed in (1, 2):
        body = band(noise(seconds, seed), 300, 2500) * gain(-60 * t / seconds)
        air = band(noise(seconds, seed + 2), 2500, 8000) * gain(-110 * t / seconds)
        response = faded(body + 0.6 * air, attack=0.03)
        response /= np.sqrt(np.sum(response**2))
        sides.append(np.fft.irfft(source * np.fft.rfft(response, len(signal)), len(signal)))
    return np.stack(sides, axis=1)


def limited(signal, ceiling, reach=220):
    """Turns the level down smoothly around each peak that would pass the ceiling."""
    needed = np.minimum(1, ceiling / np.maximum(np.abs(signal).max(axis=1), 1e-9))
    windows = np.lib.stride_tricks.sliding_window_view(np.pad(needed, 2 * reach, "wrap"), 2 * reach + 1)
    kernel = np.hanning(2 * reach + 1)
    return signal * np.convolve(windows.min(axis=1), kernel / kernel.sum(), "valid")[:, None]
