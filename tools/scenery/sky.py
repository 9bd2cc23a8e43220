"""The fixed sky and the clouds."""

import math
from random import Random

from svg import *


def sky():
    """Each row has one colour, which costs almost nothing to keep or to draw."""
    return document((-220, -90, 1240, 680), [
        vertical("air", -60, 470, (0, "#1F6FD1"), (0.22, "#3A8EE3"), (0.52, "#6DBDF5"), (1, "#DDF2FF")),
        path("M-220 -90H1020V590H-220Z", "url(#air)"),
    ])


def cumulus(seed, width, opacity):
    """A flat-bottomed heap of puffs, each lit on its upper right."""
    rng, tall, crown = Random(seed), width * 0.3, Random(seed).uniform(0.38, 0.6)
    puffs = []
    for i in range(7):
        t = 0.1 + 0.8 * i / 6
        swell = math.exp(-(((t - crown) / 0.25) ** 2))
        r = width * (0.06 + 0.1 * swell) * rng.uniform(0.85, 1.1)
        puffs.append(((t - 0.5) * width, -max(r * 0.6, tall * swell * rng.uniform(0.85, 1.1) - r * 0.9), r))
    foot = width * 0.028
    body = "".join(disc(*p) for p in puffs) + disc(-width / 2 + foot, -foot, foot) + disc(width / 2 - foot, -foot, foot)
    body += outline([(-width / 2 + foot, -2 * foot), *[(x, y) for x, y, _ in puffs], (width / 2 - foot, -2 * foot), (width / 2 - foot, 0), (-width / 2 + foot, 0)])
    light = "".join(disc(x + r * 0.16, y - r * 0.3, r * 0.98) for x, y, r in puffs)
    top = math.floor(min(y - r for _, y, r in puffs)) - 1
    return document((-width / 2, top, width, -top), [
        vertical("shade", top, 0, (0, "#EAF5FE"), (1, "#C9E1F5")), vertical("light", top, 0, (0.45, "#FFFFFF"), (1, "#EAF5FE")),
        clip_path("body", body),
        group([path(body, "url(#shade)"), path(light, "url(#light)")], clip_path="url(#body)", opacity=opacity),
    ])


def cirrus(seed, width):
    rng, wisps = Random(seed), []
    for row in range(4):
        half = width * rng.uniform(0.22, 0.38)
        x, y, thick = rng.uniform(-1, 1) * (width / 2 - half), row * 8 - 12, rng.uniform(4, 9)
        wisps.append(path(f"M{n(x - half)} {y + 3}Q{n(x)} {n(y - thick)} {n(x + half)} {y - 3}Q{n(x)} {n(y + thick * 0.5)} {n(x - half)} {y + 3}Z",
                          "#FFFFFF", opacity=round(rng.uniform(0.25, 0.45), 2)))
    return document((-width / 2, -20, width, 40), wisps)
