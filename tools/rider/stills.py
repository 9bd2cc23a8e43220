#!/usr/bin/env python3
"""Writes the rider's still pictures: those of the menus, and the application icon."""

import re
from dataclasses import replace as but
from pathlib import Path

from figure import LAYERS, Figure
from looks import AIR, RIDE

ART = Path(__file__).resolve().parents[2] / "assets/art"

HERO = but(AIR, hip_x=-6, hip_y=1, lean=-3, nod=2, twist=24, board_x=-2, board_y=30, pitch=20, edge=44,
           rear_aim=140, rear_elbow=1, rear_grab=1, rear_grip=-36, lead_aim=-16, lead_reach=1, flip=-34, scarf=-6)
CRASH = but(RIDE, hip_x=-10, hip_y=20, lean=-22, nod=14, board_x=28, board_y=-10, pitch=-62, edge=10,
            lead_aim=5, lead_reach=0.8, rear_aim=128, rear_reach=1, scarf=-25)
WOBBLE = but(RIDE, hip_x=-18, hip_y=3, lean=-34, nod=12, pitch=-20, lead_aim=-30, lead_reach=1, rear_aim=190, rear_elbow=-1)
CHEER = but(RIDE, hip_y=-6, lean=-4, nod=-14, twist=30, gaze=40, lead_aim=-52, lead_reach=0.95, rear_aim=125, rear_reach=0.7)

ICON = """<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#1F6FD1"/><stop offset="1" stop-color="#8FD0F8"/></linearGradient>
<clipPath id="tile"><rect x="8" y="8" width="240" height="240" rx="54"/></clipPath>
<g clip-path="url(#tile)">
<rect width="256" height="256" fill="url(#sky)"/>
<circle cx="128" cy="120" r="98" fill="#FFFFFF" opacity=".16"/>
<path d="M60 256 132 204 154 216 206 160 256 210V256Z" fill="#DDF2FF"/>
<path d="M206 160 198 192 212 206 196 256H60L132 204 154 216Z" fill="#5F88BF"/>
<path d="M0 190Q110 226 200 256H0Z" fill="#DDF2FF"/>
<g transform="translate(134 134) scale(1.58)">
{rider}
</g>
</g>"""


def drawing(name):
    """The elements of one of the rider's parts, without their document."""
    return re.search(r"<svg[^>]*>(.*)</svg>", (ART / f"rider/{name}.svg").read_text(), re.S)[1].strip()


def placed(part):
    content = drawing("flipbooks/scarf-1" if part.joint == "scarf" else part.drawing)
    if part.joint == "head":
        content += drawing("hat")
    # The parts share one document, so their ids must differ.
    content = re.sub(r'( id="|url\(#|href="#)', rf"\1{part.joint.replace(' ', '-')}-", content)
    place = {"rotation": 0, "scaleX": 1, "scaleY": 1} | part.placement
    transform = "translate({x:.1f} {y:.1f}) rotate({rotation:.1f}) scale({scaleX:.2f} {scaleY:.2f})".format(**place)
    return f'<g transform="{transform}">{content}</g>'


def rider(pose, grounded=False, face=""):
    parts = sorted(Figure(pose, grounded, face).parts(), key=lambda part: LAYERS.index(part.layer))
    return "\n".join(map(placed, parts))


def write(name, box, content):
    (ART / name).write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}">\n'
                            f"<!-- Written by tools/rider/stills.py -->\n{content}\n</svg>\n")


def main():
    box = "-100 -84 180 164"
    write("menus/riderAir.svg", box, rider(HERO))
    write("menus/riderCrash.svg", box, rider(but(CRASH, lift=-6), True, "dazed"))
    write("menus/riderWobble.svg", box, rider(WOBBLE, True, "shout"))
    write("menus/riderCheer.svg", box, rider(CHEER, True))
    write("icon.svg", "0 0 256 256", ICON.format(rider=rider(HERO)))


if __name__ == "__main__":
    main()
