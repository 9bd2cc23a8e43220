#!/usr/bin/env python3
"""Writes the run screen's generated drawings into assets/art/run/. The same code gives the same files."""

from pathlib import Path

import mountains
import pines
import sky

OUTPUT = Path(__file__).resolve().parents[2] / "assets/art/run"
PINE_HEIGHTS = {"small": 100, "medium": 136, "tall": 160, "near": 270}


def drawings():
    yield "sky", sky.sky()
    yield "horizon", mountains.horizon()
    yield "peaks", mountains.peaks()
    yield "valley", mountains.valley()
    # Smaller clouds are farther away, so more of the sky shows through them.
    for name, seed, width, opacity in [("a", 2, 290, 0.96), ("b", 7, 220, 0.92), ("c", 4, 160, 0.8), ("d", 13, 116, 0.62), ("e", 6, 80, 0.48)]:
        yield f"cloud-{name}", sky.cumulus(seed, width, opacity)
    yield "cirrus-a", sky.cirrus(1, 300)
    yield "cirrus-b", sky.cirrus(8, 220)
    for name, height in PINE_HEIGHTS.items():
        yield f"pine-{name}", pines.sharp(height)
        yield f"pine-{name}-blur", pines.blurred(height)


if __name__ == "__main__":
    for name, text in drawings():
        (OUTPUT / f"{name}.svg").write_text(text)
