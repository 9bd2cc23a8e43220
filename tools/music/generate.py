#!/usr/bin/python3
"""Renders every sound of the game to assets/sounds/. Needs python3-numpy and vorbis-tools."""

import subprocess
from pathlib import Path

import numpy as np

import score
from desk import BAR, STEP, pitch_of
from dsp import RATE, faded, gain, hertz, limited, panned, ramp, timeline

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sounds"

MUSIC_LOUDNESS = gain(-18.5)
# With the jingle's peak this stays below full scale, even after the encoder's overshoot.
MUSIC_CEILING = gain(-5.5)
JINGLE_PEAK = gain(-9)
TICK_PEAK = gain(-15)


def music():
    """The opening and the loop. Both end on the same samples, so the loop follows either without a seam."""
    loop = score.loop().mix()
    level = MUSIC_LOUDNESS / np.sqrt(np.mean(loop**2))
    loop = limited(loop * level, MUSIC_CEILING)
    opening = limited(score.opening().mix() * level, MUSIC_CEILING)[: score.OPENING_BARS * BAR * STEP]
    join = 4 * STEP
    opening[-join:] += (loop[-join:] - opening[-join:]) * ramp(join)[:, None]
    opening[:64] *= ramp(64)[:, None]
    return opening, loop


def one_shot(desk, seconds, peak):
    sound = faded(desk.mix()[: round(seconds * RATE)], 0.001, 0.6)
    return sound * peak / np.abs(sound).max()


def tick():
    """A soft wooden blip, on the fifth of the music's key."""
    t = timeline(0.09)
    angle = 2 * np.pi * np.cumsum(hertz(pitch_of("G6")) * (1 - 0.3 * np.exp(-t / 0.005))) / RATE
    tone = np.sin(angle) * np.exp(-t / 0.014) + 0.5 * np.sin(angle / 2) * np.exp(-t / 0.02)
    sound = panned(faded(tone, 0.002, 0.03))
    return sound * TICK_PEAK / np.abs(sound).max()


def write(name, sound):
    # A fixed serial number makes the same sound give the same file.
    encoder = ["oggenc", "--quiet", "--raw", "--raw-rate", str(RATE), "--quality", "4", "--serial", "1"]
    samples = np.round(sound * 32767).astype("<i2").tobytes()
    subprocess.run([*encoder, "--output", OUTPUT / f"{name}.ogg", "-"], input=samples, check=True)
    print(f"{name}: {len(sound) / RATE:.2f} s, peak {20 * np.log10(np.abs(sound).max()):.1f} dBFS")


def main():
    opening, loop = music()
    write("intro", opening)
    write("boucle", loop)
    write("sndIntro", one_shot(score.signature(), 2.8, MUSIC_CEILING))
    write("achievement", one_shot(score.medal(), 1.9, JINGLE_PEAK))
    write("btn1", tick())


if __name__ == "__main__":
    main()
