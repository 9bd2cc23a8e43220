"""The few SVG elements that the scenery is made of."""


def n(value):
    """A coordinate to a tenth of a pixel."""
    return f"{round(value, 1) + 0:g}"


def points(pts):
    return " ".join(f"{n(x)} {n(y)}" for x, y in pts)


def attributes(attrs):
    return "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attrs.items())


def path(d, fill, opacity=None, **attrs):
    # The plain attribute would cost a layer as large as the drawing.
    if opacity is not None:
        attrs["stroke_opacity" if fill == "none" else "fill_opacity"] = opacity
    return f'<path d="{d}" fill="{fill}"{attributes(attrs)}/>'


def outline(pts):
    return f"M{points(pts)}Z"


def polygon(pts, fill, **attrs):
    return path(outline(pts), fill, **attrs)


def line(pts, colour, width, **attrs):
    return path(f"M{points(pts)}", "none", stroke=colour, stroke_width=n(width), stroke_linecap="round", **attrs)


def disc(x, y, r):
    """Path data of a circle, so that many can share one element."""
    return f"M{n(x - r)} {n(y)}a{n(r)} {n(r)} 0 0 1 {n(2 * r)} 0a{n(r)} {n(r)} 0 0 1 {n(-2 * r)} 0Z"


def group(children, **attrs):
    return "\n".join([f"<g{attributes(attrs)}>", *children, "</g>"])


def clip_path(name, d):
    return f'<clipPath id="{name}"><path d="{d}"/></clipPath>'


def use(name, x=0, y=0, scale=1, **attrs):
    scaling = "" if scale == 1 else f" scale({scale:.2f})"
    return f'<use href="#{name}" transform="translate({n(x)} {n(y)}){scaling}"{attributes(attrs)}/>'


def defs(children):
    return "\n".join(["<defs>", *children, "</defs>"])


def _stops(stops):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    return "".join(
        f'<stop offset="{offset}" stop-color="{colour}"' + (f' stop-opacity="{rest[0]}"' if rest else "") + "/>"
        for offset, colour, *rest in stops
    )


def gradient(name, start, end, *stops):
    return (
        f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="{n(start[0])}" y1="{n(start[1])}" '
        f'x2="{n(end[0])}" y2="{n(end[1])}">{_stops(stops)}</linearGradient>'
    )


def vertical(name, top, bottom, *stops):
    return gradient(name, (0, top), (0, bottom), *stops)


def document(box, children):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(n(v) for v in box)}">'
    return "\n".join([head, "<!-- Written by tools/scenery/draw.py -->", *children, "</svg>", ""])
