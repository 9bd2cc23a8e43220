"""The mountain layers, which tile sideways, and the fixed horizon behind them. The light comes from the right."""

import math
from random import Random

import pines
from svg import *

TILE = 800
OVERLAP = 2
BOTTOM = 590


def ridge(rng, start, end, steps, roughness):
    """A broken line that drops steeply from `start` and flattens toward `end`."""
    pts = [start]
    for i in range(1, steps):
        t = (i + rng.uniform(-0.25, 0.25)) / steps
        kink = roughness * rng.uniform(0.3, 1) * (1 if i % 2 else -1)
        pts.append((start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t**0.84 + kink))
    return pts + [end]


def spine(rng, start, bottom, drift, sway, steps):
    """A crest that zigzags down toward the viewer."""
    pts = [start]
    for i in range(1, steps + 1):
        t = i / steps
        swing = sway * (0.35 + t) * rng.uniform(0.5, 1) * (1 if i % 2 else -1)
        pts.append((start[0] + drift * t + swing, start[1] + (bottom - start[1]) * t * rng.uniform(0.93, 1.05)))
    return pts


def spur(rng, start, length, side):
    """The sliver of a face between a shoulder's crest and the gully beside it."""
    crest = spine(rng, start, start[1] + length, side * length * 0.42, length * 0.07, 4)
    gully = [(x - side * length * w, y - length * 0.03) for (x, y), w in zip(crest[1:], (0.17, 0.2, 0.09))]
    return outline(crest + gully[::-1])


def snow_line(rng, left, right, y, depth):
    """The upper edge of the bare rock, with tongues of snow running down the gullies."""
    pts, x, middle = [], left, (left + right) / 2
    while x < right:
        lean = (x - middle) * 0.12
        pts.append((x, y - rng.uniform(0, depth * 0.6)))
        x += rng.uniform(7, 15)
        pts.append((x + lean, y + rng.uniform(0.1, 1) * depth))
        x += rng.uniform(7, 15)
    return pts


def peak(name, seed, x, top, base, left, right, snow, rock=None):
    """One mountain. `snow` and `rock` are pairs of paints, lit and shaded."""
    rng, height = Random(seed), base - top
    west = ridge(rng, (x, top), (x - left, base), 10, height * 0.032)
    east = ridge(rng, (x, top), (x + right, base), 10, height * 0.032)
    body = outline(west[::-1] + east[1:] + [(x + right, base + 70), (x - left, base + 70)])
    crest = spine(rng, (x, top), base, height * rng.uniform(-0.1, 0.15), height * 0.075, 7)
    shade = outline(crest + [(crest[-1][0], base + 70), (x - left, base + 70), (x - left, top), (x - 1, top - 2)])
    gullies = "".join(spur(rng, east[i], height * rng.uniform(0.36, 0.5), 1) for i in (2, 4, 6))
    gullies += spur(rng, (crest[3][0] + height * 0.1, crest[3][1] + height * 0.08), height * 0.42, 0.9)
    glints = "".join(spur(rng, west[i], height * rng.uniform(0.3, 0.42), -1) for i in (2, 4, 6))
    glints += spur(rng, (crest[4][0] - height * 0.16, crest[4][1]), height * 0.36, -0.9)

    def faces(lit, shaded):
        return [path(body, lit), path(shade, shaded), path(gullies, shaded), path(glints, lit, opacity=0.5)]

    parts = faces(*snow)
    if rock:
        edge = snow_line(rng, x - left, x + right, top + height * 0.5, height * 0.17)
        bare = outline(edge + [(x + right, base + 70), (x - left, base + 70)])
        # The cliffs under the summit are too steep to hold snow.
        for (cx, cy), side in [(crest[1], -1), (crest[3], -1), (east[2], 1)]:
            bare += spur(rng, (cx - 2, cy + 5), height * rng.uniform(0.15, 0.22), side * 0.8)
        parts += [clip_path(f"{name}Rock", bare), group(faces(*rock), clip_path=f"url(#{name}Rock)")]
    return clip_path(name, body) + "\n" + group(parts, clip_path=f"url(#{name})")


def tiled(name, children):
    """Repeats a drawing to either side, so that what leaves one edge comes in at the other."""
    return "\n".join([defs([group(children, id=name)])] + [use(name, x) for x in (-TILE, 0, TILE)])


def fading(name, top, bottom, colour, haze):
    return vertical(name, top, bottom, (0, colour), (1, haze))


def peaks():
    far = [(30, 196, 150, 160), (290, 168, 170, 150), (455, 214, 130, 130), (690, 176, 160, 170)]
    near = [(3, 395, 205, 170, 160), (11, 745, 215, 170, 170), (8, 150, 150, 230, 230), (21, 560, 106, 260, 270)]
    snow, rock = ("url(#snow)", "url(#snowShade)"), ("url(#rock)", "url(#rockShade)")
    return document((-OVERLAP, 96, TILE + 2 * OVERLAP, 350), [
        fading("far", 180, 340, "#F0F8FF", "#C3E0F8"), fading("farShade", 180, 340, "#A9CCF0", "#B9DAF6"),
        fading("snow", 170, 400, "#FFFFFF", "#E2F1FD"), fading("snowShade", 110, 400, "#A3C9F4", "#BBDCF8"),
        fading("rock", 220, 400, "#84B0E6", "#C6E4FB"), fading("rockShade", 200, 410, "#4577C0", "#AED5F6"),
        tiled("farRange", [peak(f"far{i}", 40 + i, x, y, 350, l, r, ("url(#far)", "url(#farShade)"))
                           for i, (x, y, l, r) in enumerate(far)]),
        tiled("nearRange", [peak(f"near{i}", seed, x, y, 390, l, r, snow, rock) for i, (seed, x, y, l, r) in enumerate(near)]),
    ])


def rolling(y, *waves):
    """A hill's height at x, from waves (count in a tile, amplitude, phase)."""
    return lambda x: y + sum(a * math.sin(2 * math.pi * k * x / TILE + phase) for k, a, phase in waves)


def hill(height, fill):
    return polygon([(x, height(x)) for x in range(-10, TILE + 11, 10)] + [(TILE + 10, BOTTOM), (-10, BOTTOM)], fill)


def tree_line(rng, height, size, fill):
    """A forest too far away to be more than a saw edge."""
    d, x = "", 0
    while x < TILE:
        h, y = size * rng.uniform(0.6, 1.2), height(x) + 3
        d += outline([(x - h * 0.3, y), (x, y - h), (x + h * 0.3, y)])
        x += size * rng.uniform(0.2, 0.42)
    return path(d, fill)


def woods(rng, height, groves, tree, scale, depth):
    """Groves (centre, half width, trees) on a hillside, the farthest tree first."""
    spots = []
    for centre, spread, count in groves:
        for i in range(count):
            t = 2 * (i + rng.random()) / count - 1
            x = centre + spread * t
            spots.append((height(x) + 3 + rng.random() * depth * (1 - t * t), x, scale * rng.uniform(0.75, 1.15) * (1 - 0.3 * t * t)))
    return [use(tree, x, y, size) for y, x, size in sorted(spots)]


def chalet():
    return group([
        path("M-24 1Q-6 -3 20 0Q0 5 -24 1Z", "#A9C8EA"),
        path("M-16 0V-10H-2V0Z", "#7C5A5C"), path("M-2 0V-11L7 -19L16 -11V0Z", "#B9826A"),
        path("M-19 -9L-10 -21H7L-3 -9Z", "#F4FAFF"), path("M7 -21L19 -10L17.5 -8.500L7 -18Z", "#FFFFFF"),
        path("M2 -9h3.500v4h-3.500zM8.5 -9h3.500v4h-3.500zM-12 -7h3v3.500h-3z", "#FFE29A"),
    ], id="chalet")


def chapel():
    return group([
        path("M-20 0V-12H0V0Z", "#B4C9E6"), path("M-23 -11L-18 -20H0V-11Z", "#FFFFFF"),
        path("M-2 0V-30H9V0Z", "#FFF4E2"), path("M-2 0V-30H2V0Z", "#C5CFE6"),
        path("M-4 -30L3.5 -50L11 -30Z", "#D9705F"), path("M-4 -30L3.5 -50L2 -30Z", "#A4586A"),
        path("M4 -21v-4a1.5 1.5 0 0 1 3 0v4zM4 0v-6a1.5 1.5 0 0 1 3 0v6z", "#5F74A5"),
    ], id="chapel")


def valley():
    rng = Random(5)
    back = rolling(362, (1, 14, 2.2), (2, 13, 0.4), (5, 3, 1))
    middle = rolling(398, (1, 10, 5), (2, 12, 2.9), (3, 5, 1))
    meadow = rolling(432, (1, 9, 0.6), (2, 7, 4.6))
    front = rolling(505, (1, 12, 3.4), (2, 9, 1.2))
    village = [("chalet", 572, 16, 0.8), ("chapel", 622, 22, 0.95), ("chalet", 662, 24, 0.85), ("chalet", 590, 36, 1),
               ("chalet", 640, 44, 1.1), ("chalet", 700, 38, 0.9)]
    return document((-OVERLAP, 316, TILE + 2 * OVERLAP, BOTTOM - 316), [
        fading("back", 345, 420, "#74A7E0", "#B4D8F6"), fading("middle", 385, 450, "#3F7AB8", "#86B8E6"),
        fading("meadow", 420, 520, "#E4F3FF", "#A5CDF3"), fading("front", 490, 580, "#D3EAFD", "#9BC5F0"),
        defs([group(pines.small("#3F7F98", "#33678C", "#D5E8F9"), id="farPine"),
              group(pines.small("#24716F", "#1A5560", "#EAF5FE"), id="pine"), chalet(), chapel()]),
        tiled("backTrees", [tree_line(rng, back, 13, "url(#back)")]), hill(back, "url(#back)"),
        tiled("middleTrees", [tree_line(rng, middle, 21, "url(#middle)")]), hill(middle, "url(#middle)"),
        hill(meadow, "url(#meadow)"),
        tiled("meadowThings", woods(rng, meadow, [(90, 95, 36), (400, 125, 52), (760, 40, 10)], "farPine", 0.78, 30)
              + [use(name, x, meadow(x) + dy, size) for name, x, dy, size in village]),
        hill(front, "url(#front)"),
        tiled("frontTrees", woods(rng, front, [(250, 110, 20), (495, 50, 7), (790, 70, 12)], "pine", 1.5, 62)),
    ])


def cloud_bank(rng, y, size, fill):
    d, x = f"M-220 {y}H1020V{BOTTOM}H-220Z", -230
    while x < 1040:
        r = size * rng.uniform(0.5, 1.25)
        d += disc(x, y + r * 0.45 - 4 * math.sin(x / 70 + y), r)
        x += r * rng.uniform(0.95, 1.4)
    return path(d, fill)


def horizon():
    """The range on the skyline, too far away to sink during a jump."""
    rng = Random(9)
    summits = [(-170, 404), (60, 420), (270, 428), (480, 424), (740, 416), (960, 408), (-50, 392), (160, 398), (385, 408), (850, 396), (620, 382)]
    return document((-220, 376, 1240, BOTTOM - 376), [
        fading("lit", 390, 490, "#F4FAFF", "#CDE8FC"), fading("shade", 390, 490, "#94C0EE", "#BCDEFA"),
        fading("bank0", 460, 500, "#E6F4FF", "#C6E3FA"), fading("bank1", 480, 535, "#F6FBFF", "#D0E8FB"),
        fading("bank2", 515, 590, "#FFFFFF", "#DCEEFC"),
        *[peak(f"p{i}", 70 + i, x, y, 490, (490 - y) * 1.5, (490 - y) * 1.6, ("url(#lit)", "url(#shade)")) for i, (x, y) in enumerate(summits)],
        cloud_bank(rng, 476, 17, "url(#bank0)"), cloud_bank(rng, 500, 26, "url(#bank1)"), cloud_bank(rng, 540, 36, "url(#bank2)"),
    ])
