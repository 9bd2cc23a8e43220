#!/usr/bin/env python3
"""Writes the rider's timelines (riderGround, riderSpins and riderStunts) and flipbooks from the poses in looks.py.

Each look becomes a template, which rider.symbols uses once with the hat and once with the helmet.
"""

import dataclasses
import itertools
from pathlib import Path

import flipbooks
import looks
from figure import LAYERS, Figure, Part, Pose, Vec, at

ASSETS = Path(__file__).resolve().parents[2] / "assets"
DEFAULTS = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "alpha": 1}
TOLERANCE = {"x": 0.45, "y": 0.45, "rotation": 1.3, "scaleX": 0.025, "scaleY": 0.04, "alpha": 0.05}
DECIMALS = {"x": 1, "y": 1, "rotation": 0, "scaleX": 2, "scaleY": 2, "alpha": 2}


def interpolate(keys, frame):
    """A smooth curve through {frame: value} that never overshoots a key."""
    times = sorted(keys)
    if not times[0] < frame < times[-1]:
        return keys[times[0] if frame <= times[0] else times[-1]]
    slopes = [(keys[b] - keys[a]) / (b - a) for a, b in zip(times, times[1:])]

    def tangent(index):
        before, after = slopes[max(index - 1, 0)], slopes[min(index, len(slopes) - 1)]
        return 2 * before * after / (before + after) if before * after > 0 else 0

    index = max(i for i, time in enumerate(times) if time <= frame)
    span = times[index + 1] - times[index]
    t = (frame - times[index]) / span
    eased = t * t * (3 - 2 * t) * slopes[index] + t * (1 - t) * ((1 - t) * tangent(index) - t * tangent(index + 1))
    return keys[times[index]] + eased * span


def swooshes(look, frame, figure):
    """The streaks that tell one rotation from another while its frame is held."""
    if frame == look.frames:
        return
    pose = figure.pose
    alpha = 0.5 if frame in (1, look.frames - 1) else 1
    for ring in range(look.rings):
        centre = figure.project(Vec(0, 4 + 24 * (ring - (look.rings - 1) / 2)))
        mirror = -1 if (frame + ring) % 2 else 1
        size = 1 - 0.12 * (look.rings - 1 - ring)
        placement = at(centre, rotation=pose.flip, scaleX=size * mirror, scaleY=size, alpha=alpha)
        yield Part(f"ring {ring}", "swoosh", "swoosh-ring", placement)
    if look.arc:
        placement = {"rotation": pose.flip - 25 * look.arc, "scaleX": look.arc, "alpha": alpha}
        yield Part("arc", "behind", "swoosh-arc", placement)


def parts_at(look, frame):
    values = {}
    for name in (field.name for field in dataclasses.fields(Pose)):
        keys = look.turn.get(name) or {time: getattr(pose, name) for time, pose in look.keys.items()}
        values[name] = interpolate(keys, frame)
    face = next((look.faces[time] for time in sorted(look.faces, reverse=True) if time <= frame), "")
    figure = Figure(Pose(**values), look.grounded, face)
    return [*figure.parts(), *swooshes(look, frame, figure)]


def attributes(placement, names):
    return "".join(f' {name}="{round(placement[name], DECIMALS[name]) + 0.0:g}"' for name in names)


def needed_keys(track, names, first, last):
    """The frames between `first` and `last` that straight interpolation cannot do without."""
    def error(frame):
        share = (frame - first) / (last - first)
        return max(abs(track[first][name] + (track[last][name] - track[first][name]) * share - track[frame][name])
                   / TOLERANCE[name] for name in names)

    worst = max(range(first + 1, last), key=error, default=None)
    if worst is None or error(worst) <= 1:
        return []
    return [*needed_keys(track, names, first, worst), worst, *needed_keys(track, names, worst, last)]


def key_lists(track, frames, names):
    lists = {"frame": frames} | {name: [f"{round(track[f][name], DECIMALS[name]) + 0:g}" for f in frames] for name in names}
    return "<keys" + "".join(f' {name}="{" ".join(map(str, values))}"' for name, values in lists.items()) + "/>"


def lifetime(first, last, frames):
    return (f' from="{first}"' if first > 1 else "") + (f' to="{last}"' if last < frames else "")


def element(tag, subject, track, frames, content=()):
    """The lines of one child that follows `track`, a {frame: placement}."""
    track = {frame: DEFAULTS | placement for frame, placement in track.items()}
    first, last = min(track), max(track)
    for frame in range(first + 1, last + 1):
        previous = track[frame - 1]["rotation"]
        track[frame]["rotation"] = previous + (track[frame]["rotation"] - previous + 180) % 360 - 180
    start = track[first]
    moving = [name for name in DEFAULTS if any(abs(p[name] - start[name]) > TOLERANCE[name] for p in track.values())]
    fixed = [name for name in DEFAULTS if name not in moving and round(start[name], DECIMALS[name]) != DEFAULTS[name]]
    keyed = [first, *needed_keys(track, moving, first, last), last] if moving else []
    inner = [key_lists(track, keyed, moving), *content] if keyed else content
    opening = f"<{tag}{subject}{lifetime(first, last, frames)}{attributes(track[first], fixed)}"
    return [opening + ">", *("  " + line for line in inner), f"</{tag}>"] if inner else [opening + "/>"]


def runs(parts, likeness):
    """Cuts one joint's {frame: Part} wherever `likeness` changes."""
    for _, run in itertools.groupby(parts.items(), key=lambda item: likeness(item[1])):
        yield dict(run)


def head(parts, frames):
    """One group for the whole look, so that the helmet in it lives on while the face turns."""
    faces = []
    for run in runs(parts, lambda part: part.drawing):
        faces.append(f'<shape src="art/rider/{run[min(run)].drawing}.svg"{lifetime(min(run), max(run), frames)}/>')
    content = [*faces, '<use template="rider-headgear" helmet="{helmet}"/>']
    return element("group", "", {frame: part.placement for frame, part in parts.items()}, frames, content)


def timeline(look):
    joints = {}
    for frame in range(1, look.frames + 1):
        for part in parts_at(look, frame):
            joints.setdefault(part.joint, {})[frame] = part
    layers = {layer: [] for layer in (*LAYERS, "swoosh")}
    layers["head"] = head(joints.pop("head"), look.frames)
    for parts in joints.values():
        for run in runs(parts, lambda part: (part.layer, part.drawing)):
            part = run[min(run)]
            tag, subject = "shape", f' src="art/rider/{part.drawing}.svg"'
            if part.joint == "scarf":
                tag, subject = "clip", ' class="rider.Scarf"'
            layers[part.layer] += element(tag, subject, {frame: p.placement for frame, p in run.items()}, look.frames)
    return [line for lines in layers.values() for line in lines]


def library(group):
    lines = ["<!-- Written by tools/rider/build.py from the poses in tools/rider/looks.py. -->", "<library>"]
    for look in group:
        body = ("    " + line for line in timeline(look))
        lines += [f'  <template name="rider-{look.name}" helmet="">', *body, "  </template>"]
    return "\n".join([*lines, "</library>", ""])


def main():
    for name, group in (("Ground", looks.GROUND), ("Spins", looks.SPINS), ("Stunts", [looks.JUMP, *looks.STUNTS])):
        (ASSETS / f"symbols/rider{name}.symbols").write_text(library(group))
    folder = ASSETS / "art/rider/flipbooks"
    folder.mkdir(exist_ok=True)
    for name, drawing in flipbooks.drawings():
        (folder / name).write_text(drawing)


if __name__ == "__main__":
    main()
