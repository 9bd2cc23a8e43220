#!/usr/bin/env python3
"""Draws the shop's articles, the cash packs and the gift parcel as SVG files under assets/.

Every part is drawn around the origin of a picture 128 units wide. The local server turns those under
assets/server/ into the PNG files that the catalogues name.
"""

from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def at(part, x=0, y=0, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{part}</g>'


def path(outline, fill, stroke=0):
    rounding = f' stroke="{fill}" stroke-width="{stroke}"' if stroke else ""
    return f'<path d="{outline}" fill="{fill}"{rounding}/>'


def line(outline, color, width):
    return f'<path d="{outline}" fill="none" stroke="{color}" stroke-width="{width}"/>'


def box(x, y, width, height, radius, fill):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}"/>'


def oval(x, y, rx, ry, fill):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}"/>'


def shadow(rx, y=52):
    return f'<ellipse cy="{y}" rx="{rx}" ry="6" fill="#14264A" fill-opacity=".14"/>'


def kit(name):
    """The content of one of the kit's glyphs, which are 36 units wide."""
    return "".join(row.strip() for row in (ASSETS / f"art/kit/{name}.svg").read_text().splitlines()[1:-1])


def count(digits):
    """A badge that says how many a bundle holds. The figures are paths, so they need no font."""
    figures = {
        "5": "M5 -8H-3L-4 -1C7 -4 8 8 0 8Q-3 8-5 6",
        "10": "M-11 -5-6 -8V8M6 -8C-1 -8-1 8 6 8S13 -8 6 -8",
    }
    disc = oval(0, 0, 20, 20, "#FFFFFF") + oval(0, 0, 17, 17, "#273469")
    return at(disc + line(figures[digits], "#FFFFFF", 4), 40, 40)


BOLT = kit("energy")
GEM = kit("gem")
SPARKLE = path("M0 -9Q1 -1 9 0Q1 1 0 9Q-1 1-9 0Q-1 -1 0 -9Z", "#FFC933")

BAR = (
    box(16, -16, 40, 32, 7, "#C98436")
    + box(16, -16, 40, 25, 7, "#E8AC5A")
    + "".join(oval(x, y, 4, 2.4, "#FBE0A8") for x, y in [(35, -9), (48, -2), (37, 3)])
    + "".join(oval(x, y, 2.6, 2.6, "#B5283A") for x, y in [(46, -10), (45, 7), (30, -2)])
    + path("M-44 -19H-56l4 6.3-4 6.3 4 6.4-4 6.3 4 6.4-4 6.3H-44Z", "#167A3B", 2)
    + path("M20 -20l9 -3-3 9 5 7-6 6 5 7-4 6 3 10-9 -2Z", "#FFFFFF", 2)
    + box(-47, -21, 69, 42, 5, "#22A84D")
    + box(-47, -21, 69, 33, 5, "#3FCB69")
    + line("M-40 -15H-30", "#B4F2C6", 3)
    + at(BOLT, -11, 0, 1, 20)
)

MUG = (
    line("M-18 -38q-6 -6 0 -11t0 -9M0 -42q-6 -6 0 -10t0 -8", "#FFFFFF", 5)
    + line("M26 -6C58 -12 58 34 24 32", "#D63B27", 11)
    + path("M-42 -18H32V30Q32 52 10 52H-20Q-42 52-42 30Z", "#E2442B")
    + path("M-42 -18H20V30Q20 50 2 52H-20Q-42 52-42 30Z", "#FF5A3C")
    + oval(-5, -18, 37, 12, "#FFFFFF")
    + oval(-5, -17, 31, 8, "#7A4426")
    + at(box(-8, -8, 16, 15, 4, "#FFF6EA"), -15, -23, 1, -16)
    + at(box(-7, -7, 14, 13, 4, "#FFC7D1"), 6, -21, 1, 20)
    + line("M-34 2V24", "#FF9178", 4)
    + at(BOLT, -6, 21, 1.15)
)

FLASK = (
    line("M22 -16H34Q41 -16 41 -8V18Q41 26 34 26H22", "#273469", 8)
    + box(-26, -32, 52, 86, 13, "#164C9C")
    + box(-26, -32, 42, 86, 13, "#2F86E6")
    + path("M-26 38H26V43Q26 54 15 54H-15Q-26 54-26 43Z", "#273469")
    + path("M-21 -32-18 -51Q-17 -57-11 -57H11Q17 -57 18 -51L21 -32Z", "#E56F0A")
    + path("M-21 -32-18 -51Q-17 -57-11 -57H5Q10 -57 11 -51L13 -32Z", "#FF9F1C")
    + box(-26, -35, 52, 10, 5, "#FFFFFF")
    + line("M-19 -15V0", "#9CD0FF", 4)
    + at(BOLT, -1, 8, 1.2)
)

HELMET = (
    line("M-12 28Q4 54 22 30", "#14264A", 5)
    + path("M-26 6H6L2 32Q-2 42-13 40Q-27 36-26 6Z", "#273469")
    + path("M-48 16Q-54 -44 0 -44Q42 -44 47 -6L6 4-10 18Q-32 30-48 16Z", "#E2442B")
    + path("M-46 4Q-48 -44 0 -44Q42 -44 47 -6Z", "#FF5A3C")
    + line("M-30 -24Q-20 -35-6 -36", "#FFFFFF", 5)
    + line("M8 -35l8 2M24 -29l6 5", "#96231B", 4)
    + path("M-49.5 -5 10 -13V4L-48.5 11Z", "#273469")
    + box(2, -19, 52, 33, 15, "#14264A")
    + box(7, -14, 42, 23, 11, "#FFC933")
    + line("M20 3l8 -12M31 1l4 -6", "#FFF0B3", 4)
)

PARCEL = (
    box(-38, -8, 76, 60, 7, "#E2442B")
    + box(-38, 8, 64, 44, 7, "#FF5A3C")
    + box(-44, -22, 88, 24, 6, "#FF6F52")
    + box(-8, -22, 16, 74, 0, "#FFC933")
    + box(-8, 2, 16, 6, 0, "#F5A916")
    + line("M0 -25C-14 -58-42 -36-20 -27ZM0 -25C14 -58 42 -36 20 -27Z", "#F5A916", 8)
    + oval(0, -26, 9, 7, "#FFC933")
)


def gems(*places):
    return "".join(at(GEM, *place) for place in places)


def sparkles(*places):
    return "".join(at(SPARKLE, *place) for place in places)


POUCH = (
    gems((-15, -34, 1.1, -22), (17, -34, 1.1, 24), (0, -40, 1.25))
    + path("M-20 -14-31 -28Q0 -18 31 -28L20 -14Z", "#C98436", 5)
    + path("M-19 -12Q-52 16-42 40Q-36 52 0 52T42 40Q52 16 19 -12Z", "#C98436")
    + path("M-19 -12Q-52 16-42 40Q-36 52-6 51T31 36Q40 14 12 -12Z", "#E8AC5A")
    + line("M-21 -12Q0 -7 21 -12", "#E2442B", 7)
    + gems((-3, 21, 1.1))
)

CHEST = (
    path("M-46 2V-26Q-46 -46-26 -46H26Q46 -46 46 -26V2Z", "#F5A916")
    + path("M-39 2V-25Q-39 -39-25 -39H25Q39 -39 39 -25V2Z", "#5E321B")
    + gems((-14, -17, 1.05, -18), (15, -19, 1.1, 16), (-32, -2, 1.05, -28), (32, -2, 1.05, 26), (0, -4, 1.25))
    + box(-50, 4, 100, 48, 6, "#A35F2C")
    + line("M-46 26H46M-46 39H46", "#7A4426", 2)
    + box(-42, 4, 11, 48, 0, "#F5A916")
    + box(31, 4, 11, 48, 0, "#F5A916")
    + box(-53, 3, 106, 11, 4, "#FFC933")
    + box(-10, 8, 20, 23, 6, "#FFC933")
    + line("M0 17v6", "#5E321B", 5)
)

HELMETS = at(HELMET, 18, -22, 0.7) + at(HELMET, -12, 14, 0.86)

PICTURES = {
    "server/thumbs/energy_small": shadow(40) + at(BAR, 0, 0, 1, -28),
    "server/thumbs/energy_medium": shadow(44) + MUG,
    "server/thumbs/energy_full": shadow(38, 54) + at(FLASK, -3),
    "server/thumbs/energy_small_5": shadow(44)
    + "".join(at(BAR, x, y, 0.8, -62) for x, y in [(-27, -6), (0, 0), (27, 6)])
    + count("5"),
    "server/thumbs/energy_full_5": shadow(50)
    + at(FLASK, -35, 4, 0.74, -8)
    + at(FLASK, 30, 4, 0.74, 8)
    + at(FLASK, -2, 3, 0.94)
    + count("5"),
    "server/thumbs/helmet": shadow(40) + at(HELMET, -2, 2),
    "server/thumbs/helmet_5": shadow(44) + HELMETS + count("5"),
    "server/thumbs/helmet_10": shadow(44) + at(HELMET, -25, -30, 0.62) + HELMETS + count("10"),
    "server/cash": gems((0, -4, 3.5)),
    "art/shop/pack0": shadow(58) + CHEST + sparkles((-54, -40), (54, -46, 0.8)),
    "art/shop/pack1": shadow(48) + POUCH + sparkles((-46, -22, 0.9), (48, -10, 0.7)),
    "art/shop/pack2": shadow(50)
    + gems((0, -8, 1.6), (-20, 12, 1.4, -18), (21, 12, 1.4, 18), (-33, 35, 1.2, -24), (33, 35, 1.2, 24), (0, 31, 1.5))
    + sparkles((-38, -18, 0.9), (36, -24, 0.7)),
    "art/shop/pack3": shadow(38) + gems((-10, 20, 2.1, -10), (27, 35, 1.2, 22)) + sparkles((30, -8, 0.8)),
    "art/shop/parcel": shadow(48) + PARCEL,
}

for name, drawing in PICTURES.items():
    file = ASSETS / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    # Served pictures are twice the size shown, to stay sharp in a large window.
    size = ' width="256" height="256"' if name.startswith("server/") else ""
    file.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-64 -64 128 128"{size}'
        f' stroke-linecap="round" stroke-linejoin="round">\n'
        f"  <!-- Written by tools/shop/draw.py. -->\n  {drawing}\n</svg>\n"
    )
