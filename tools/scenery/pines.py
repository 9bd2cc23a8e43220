"""Snow-laden pines, standing on their origin: sharp, and smeared along the slope for high speed."""

import math
from random import Random

from svg import *

LIT, SHADED, SNOW, SNOW_SHADE = "#1B7059", "#0F4439", "#FFFFFF", "#C9E1F5"
ALONG = (math.cos(math.pi / 6), math.sin(math.pi / 6))
GHOST_STEPS, GHOST_ALPHA = 8, 0.25
SLENDERNESS = 0.27


def small(lit, shaded, snow):
    """A pine 36 high with little detail, for forests."""
    return [
        path("M0 -36L5.5 -24H3.500L8.5 -13H6L11.5 -1Q0 2 -11.5 -1L-6 -13H-8.500L-3.5 -24H-5.500Z", lit),
        path("M0 -36V0.500Q-6 0.5 -11.5 -1L-6 -13H-8.500L-3.5 -24H-5.500Z", shaded),
        path("M0 -36L4 -27L0.5 -29L-2.5 -28ZM3.5 -24L7 -16L0 -20ZM6 -13L9.7 -4.500L1 -9Z", snow),
    ]


def bough(rng, top, bottom, half, lobes, ragged):
    """Path data of one tier: hollow sides and a scalloped hem."""
    d = f"M0 {n(top)}Q{n(half * 0.35)} {n(top + (bottom - top) * 0.62)} {n(half)} {n(bottom)}"
    step = 2 * half / lobes
    for i in range(1, lobes + 1):
        x = half - step * i
        y = bottom + half * 0.16 * math.sin(math.pi * i / lobes)
        d += f"Q{n(x + step / 2)} {n(y + step * ragged * rng.uniform(0.4, 1.6))} {n(x)} {n(y)}"
    return d + f"Q{n(-half * 0.35)} {n(top + (bottom - top) * 0.62)} 0 {n(top)}Z"


def pine(name, height):
    rng, tiers = Random(height), 4 if height < 130 else 5 if height < 220 else 6
    parts = [
        path(f"M{n(-height * 0.028)} 2V{n(-height * 0.2)}H{n(height * 0.028)}V4Z", "#6B4635"),
        gradient(f"{name}Needles", (-0.5, 0), (0.5, 0), (0, SHADED), (1, LIT)),
        gradient(f"{name}Snow", (-0.5, 0), (0.5, 0), (0, SNOW_SHADE), (1, SNOW)),
    ]
    for i in range(tiers, 0, -1):
        t = i / tiers
        bottom = -height + height * 0.87 * t**0.95
        top = max(-height, bottom - height * 0.87 / tiers * 1.95)
        half = height * SLENDERNESS * (0.16 + 0.84 * t)
        lean = f"rotate({n(rng.uniform(1, 3.5) * (-1) ** i)} 0 {n(top)})"
        parts.append(path(bough(rng, top, bottom, half, 3 + i, -0.4), f"url(#{name}Needles)", transform=lean))
        parts.append(path(bough(rng, top - 1, top + (bottom - top) * (0.72 if i > 1 else 0.62), half * (0.66 if i > 1 else 0.56), 2 + i // 2, 0.5), f"url(#{name}Snow)", transform=lean))
    return group(parts, id=name)


def drift(height):
    """The shadow on the snow and the heap round the trunk."""
    w = height * 0.2
    return group([
        f'<ellipse cx="{n(-w * 0.5)}" cy="4" rx="{n(w * 1.4)}" ry="{n(w * 0.2)}" fill="#A9CBEE" opacity="0.6"/>',
        path(f"M{n(-w * 0.6)} 4Q0 {n(-w * 0.4)} {n(w * 0.7)} 4Q0 7 {n(-w * 0.6)} 4Z", "#F4FAFF"),
    ], transform="rotate(30)")


def bounds(height):
    half = height * SLENDERNESS + 30
    return (-half, -height - 20, 2 * half, height * 1.12 + 30)


def sharp(height):
    return document(bounds(height), [pine("pine", height), drift(height)])


def blurred(height):
    rng = Random(height)
    # Copies 2.5 px apart, faint at the ends, so that the smear has no steps; the nearest is drawn last.
    offsets = sorted((2.5 * step for step in range(-GHOST_STEPS, GHOST_STEPS + 1)), key=lambda d: (-abs(d), d))
    ghosts = [use("pine", ALONG[0] * d, ALONG[1] * d, opacity=round(GHOST_ALPHA * (1 - abs(d) / 24), 3))
              for d in offsets]
    streaks, y = [], -height * 0.93
    while y < -height * 0.16:
        reach = (y + height) * SLENDERNESS * 0.9 + rng.uniform(8, 26)
        snowy = rng.random() < 0.36
        start, end = -reach * rng.uniform(0.3, 1), reach * rng.uniform(0.4, 1)
        width, middle = rng.uniform(1.2, 2.6) * (height / 150) ** 0.5, (start + end) / 2
        streaks.append(path(f"M{n(start)} 0Q{n(middle)} {n(-2 * width)} {n(end)} 0Q{n(middle)} {n(2 * width)} {n(start)} 0Z",
                            SNOW if snowy else rng.choice((LIT, SHADED)), fill_opacity=0.7, transform=f"translate(0 {n(y)}) rotate(30)"))
        y += rng.uniform(3.5, 7)
    return document(bounds(height), [defs([pine("pine", height)]), *ghosts, *streaks])
