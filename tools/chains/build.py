#!/usr/bin/env python3
"""Writes the ten dot chains (assets/symbols/tricksChains.symbols), and refuses a layout that would play badly.

A chain is a smooth gesture through a few stage points, along which its dots are spread evenly. Every gesture starts
left of the playing area's middle and ends right of it, so the pointer that finishes one trick is close to the next
without touching it.
"""

import itertools
import math
import sys
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets/symbols/tricksChains.symbols"
OVERLAY_ORIGIN, OVERLAY_SCALE = (300, 225), 0.93

# Stage pixels
STAGE = (800, 500)
HIT_BOX = 100 * OVERLAY_SCALE
NEXT_DOT_RADIUS = 31
SPACING = (49, 61)
LEAST_GAP = 60  # between dots that are not neighbours
SWEEP_SPEED = 45
KEEP_CLEAR = {
    "back button": (0, 0, 72, 72),
    "score": (230, 0, 570, 80),
    "speed gauge": (720, 0, 800, 230),
    "counters": (0, 436, 230, 500),
    "trick pop-up": (14, 100, 234, 200),
    "rider": (130, 250, 270, 395),
}

# look -> (dots, the gesture)
CHAINS = {
    # One turn
    "_360": (7, [(446, 322), (423, 270), (444, 218), (497, 197), (550, 218), (571, 270), (548, 322)]),
    # A rising twist
    "vrille": (10, [(384, 396), (440, 408), (498, 402), (536, 366), (510, 322), (456, 302), (424, 260), (452, 218),
        (510, 210), (568, 222)]),
    # Down and back to the tail
    "tailgrab": (12, [(448, 232), (400, 276), (346, 320), (312, 380), (336, 440), (402, 450), (464, 420), (514, 372),
        (550, 316), (576, 258)]),
    # Up and forward to the nose
    "nosegrab": (12, [(414, 356), (440, 296), (478, 230), (530, 170), (596, 132), (660, 144), (678, 208), (646, 268),
        (602, 310), (554, 346)]),
    # Two turns, one each way
    "_720": (14, [(420, 292), (368, 256), (366, 192), (422, 158), (480, 188), (493, 252), (493, 334), (506, 398),
        (564, 428), (620, 394), (618, 330), (566, 294)]),
    # A wide loop against the clock
    "backflip": (20, [(380, 286), (380, 350), (422, 422), (515, 458), (616, 428), (678, 342), (684, 238), (632, 150),
        (540, 118), (460, 152), (446, 224), (492, 274), (558, 290)]),
    # Three turns
    "_1080": (21, [(444, 420), (386, 442), (328, 418), (310, 360), (344, 310), (402, 294), (432, 254), (420, 194),
        (444, 138), (500, 116), (556, 138), (580, 194), (568, 254), (598, 294), (656, 310), (690, 360), (672, 418),
        (614, 442), (556, 420)]),
    # A wide loop with the clock
    "frontflip": (20, [(380, 292), (380, 228), (422, 156), (515, 120), (616, 150), (678, 236), (684, 340), (632, 428),
        (540, 460), (460, 426), (446, 354), (492, 304), (558, 288)]),
    # Round a board
    "skipboard": (15, [(444, 338), (386, 344), (328, 334), (304, 282), (346, 240), (420, 228), (500, 220), (580, 210),
        (648, 206), (688, 244), (672, 296), (616, 316), (556, 324)]),
    # Three waves
    "swim": (26, [(440, 384), (380, 380), (328, 340), (310, 265), (310, 180), (322, 142), (350, 130), (376, 142),
        (388, 180), (388, 228), (400, 266), (426, 277), (452, 266), (463, 228), (463, 180), (474, 142), (500, 130),
        (526, 142), (537, 180), (537, 228), (548, 266), (574, 277), (600, 266), (612, 228), (612, 180), (624, 142),
        (650, 130), (677, 142), (686, 180), (686, 265), (672, 340), (620, 380), (560, 384)]),
}


def curve(points, steps=40):
    """A Catmull-Rom spline through the points, as a fine polyline."""
    def beyond(end, inner):
        return tuple(2 * a - b for a, b in zip(end, inner))

    padded = [beyond(*points[:2]), *points, beyond(*points[:-3:-1])]
    line = []
    for window in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            line.append(tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                              for a, b, c, d in zip(*window)))
    return [*line, points[-1]]


def length(line):
    return sum(itertools.starmap(math.dist, itertools.pairwise(line)))


def along(line, distance):
    for a, b in itertools.pairwise(line):
        step = math.dist(a, b)
        if distance <= step:
            return tuple(p + (q - p) * distance / step for p, q in zip(a, b))
        distance -= step
    return line[-1]


def spread(line, count):
    return [along(line, length(line) * index / (count - 1)) for index in range(count)]


def box_distance(a, b):
    return max(abs(p - q) for p, q in zip(a, b))


def sweep_passes(dots, head_start):
    """Whether a pointer that follows the dots at a steady speed meets them all, at most one a frame."""
    passed = 0
    for frame in range(math.ceil(length(dots) / SWEEP_SPEED) + 1):
        pointer = along(dots, head_start + frame * SWEEP_SPEED)
        passed += passed < len(dots) and box_distance(pointer, dots[passed]) < HIT_BOX / 2
    return passed == len(dots)


def faults(dots, openings):
    for index, (x, y) in enumerate(dots):
        if not all(NEXT_DOT_RADIUS <= value <= size - NEXT_DOT_RADIUS for value, size in zip((x, y), STAGE)):
            yield f"dot {index + 1} leaves the stage"
        for name, (left, top, right, bottom) in KEEP_CLEAR.items():
            if math.hypot(max(left - x, 0, x - right), max(top - y, 0, y - bottom)) < NEXT_DOT_RADIUS:
                yield f"dot {index + 1} touches the {name}"
    for (i, a), (j, b) in itertools.combinations(enumerate(dots), 2):
        least, most = SPACING if j == i + 1 else (LEAST_GAP, math.inf)
        if not least <= math.dist(a, b) <= most:
            yield f"dots {i + 1} and {j + 1} are {math.dist(a, b):.0f} px apart"
    for name, opening in openings.items():
        if any(box_distance(dots[-1], dot) <= HIT_BOX + 2 for dot in opening):
            yield f"the last box touches the start of {name}"
    if not all(sweep_passes(dots, head_start) for head_start in range(0, SWEEP_SPEED, 5)):
        yield "a steady sweep misses a dot"


def local(point):
    return tuple(round((value - origin) / OVERLAY_SCALE) for value, origin in zip(point, OVERLAY_ORIGIN))


def template(name, line, count):
    """The guide line, then the dots from last to first, so that the next one always lies on top."""
    points = [local(point) for point in spread(line, 2 * count - 1)]
    dots, middles = points[::2], points[1::2]
    path, arrows = "M{} {}".format(*dots[0]), ""
    for a, middle, b in zip(dots, middles, dots[1:]):
        control = (2 * m - (p + q) / 2 for p, m, q in zip(a, middle, b))
        path += "Q{:g} {:g} {} {}".format(*control, *b)
        heading = math.atan2(b[1] - a[1], b[0] - a[0])
        angles = (heading - 2, heading, heading + 2)
        corners = ((middle[0] + 5 * math.cos(angle), middle[1] + 5 * math.sin(angle)) for angle in angles)
        arrows += "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in corners)
    xs, ys = zip(*points)
    box = f"{min(xs) - 16} {min(ys) - 16} {max(xs) - min(xs) + 32} {max(ys) - min(ys) + 32}"
    yield f'  <template name="chain-{name}">'
    yield f'    <use template="chain-guide" box="{box}"\n         line="{path}"\n         arrows="{arrows}"/>'
    for index, (x, y) in reversed(list(enumerate(dots))):
        yield f'    <use template="chain-dot" index="{index}" x="{x}" y="{y}"/>'
    yield "  </template>"


def main():
    lines = {name: curve(points) for name, (_, points) in CHAINS.items()}
    dots = {name: spread(lines[name], count) for name, (count, _) in CHAINS.items()}
    openings = {name: chain[:2] for name, chain in dots.items()}
    problems = [f"{name}: {fault}" for name, chain in dots.items() for fault in faults(chain, openings)]
    if problems:
        sys.exit("\n".join(problems))
    body = [row for name, line in lines.items() for row in template(name, line, len(dots[name]))]
    OUTPUT.write_text("\n".join(["<!-- Written by tools/chains/build.py. -->", "<library>", *body, "</library>", ""]))


if __name__ == "__main__":
    main()
