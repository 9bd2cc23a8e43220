"""Frame-by-frame drawings of what has no joints: the scarf and the snow that the board throws."""

import math
import random

SCARF_FRAMES, SPRAY_FRAMES, BURST_FRAMES = 8, 8, 14
SNOW, SNOW_SHADE = "#FFFFFF", "#AFCFEE"


def svg(box, elements):
    body = "".join(f"  {element}\n" for element in elements)
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}">\n{body}</svg>\n'


def ribbon(length, rise, phase, start, end, fill):
    """The stretch of a waving ribbon between two shares of its length."""
    steps = max(2, round((end - start) * 16))
    upper, lower = [], []
    for step in range(steps + 1):
        share = start + (end - start) * step / steps
        wave = 2 * math.pi * (share * 1.15 - phase)
        x, y = -length * share, -rise * share + 5 * share * math.sin(wave)
        half = 2.8 + share * (1.2 + 0.7 * math.cos(wave))
        upper.append(f"{x:.1f} {y - half:.1f}")
        lower.append(f"{x:.1f} {y + half:.1f}")
    return f'<path d="M{" ".join(upper + lower[::-1])}Z" fill="{fill}"/>'


def scarf(frame):
    phase = frame / SCARF_FRAMES
    short, long = (37, -5, phase + 0.4), (52, 5, phase)
    return svg("-54 -16 56 32", [
        ribbon(*short, 0, 1, "#F2A01C"), ribbon(*short, 0.78, 0.88, "#DB3F2C"),
        ribbon(*long, 0, 1, "#FFC933"), ribbon(*long, 0.7, 0.77, "#FF5A3C"), ribbon(*long, 0.85, 0.92, "#FF5A3C")])


def powder(box, puffs):
    """Round puffs that merge into one cloud, shaded below."""
    def discs(fill, shift, shrink):
        path = "".join(f"M{x + shift / 2:.1f} {y + shift - r * shrink:.1f}a{r * shrink:.1f} {r * shrink:.1f} 0 1 0 .1 0"
                       for x, y, r in puffs if r > 0.5)
        return f'<path d="{path}" fill="{fill}"/>'

    return svg(box, [discs(SNOW_SHADE, 0, 1), discs(SNOW, -1.1, 0.88)])


def spray(frame):
    """A looping plume that leaves the origin uphill."""
    chance = random.Random(4)
    puffs = []
    for index in range(44):
        age = (index * 0.382 + frame / SPRAY_FRAMES) % 1
        if index < 30:
            reach, rise, size = chance.uniform(48, 78), chance.uniform(0, 19), chance.uniform(4, 7.5)
        else:
            reach, rise, size = chance.uniform(55, 92), chance.uniform(18, 38), chance.uniform(1.3, 2.3)
        puffs.append((-reach * age, -rise * age**1.2, size * math.sin(math.pi * (0.1 + 0.9 * age)) ** 0.8))
    return powder("-96 -42 102 52", puffs)


def burst(frame):
    """The cloud of an impact at the origin, which the wind carries uphill."""
    chance = random.Random(9)
    age = (frame + 1) / (BURST_FRAMES + 1)
    spread = 1 - (1 - age) ** 3
    puffs = []
    for index in range(46):
        fleck = index >= 28
        side = chance.uniform(-1, 1)
        height = chance.uniform(24, 56) if fleck else chance.uniform(0, 26) * abs(side)
        size = chance.uniform(1.6, 3) if fleck else chance.uniform(6, 12)
        life = min(age / chance.uniform(0.65, 1), 1)
        x = side * (26 + 42 * spread) - 60 * age**1.5
        puffs.append((x, -height * spread, size * math.sin(math.pi * life**0.5)))
    return powder("-132 -62 208 76", puffs)


def drawings():
    for draw, frames in ((scarf, SCARF_FRAMES), (spray, SPRAY_FRAMES), (burst, BURST_FRAMES)):
        for frame in range(frames):
            yield f"{draw.__name__}-{frame + 1}.svg", draw(frame)
