"""The rider's skeleton: turns a pose into flat parts, back to front.

Poses are in slope space: x runs downhill, y into the snow and z toward the viewer, from the body's centre.
The skeleton is solved in three dimensions, so that spins really turn, and then dressed with flat drawings.
"""

import math
from dataclasses import dataclass, field

SNOW = 39.4  # y of the snow surface
CAMERA_TILT = 17
THIGH, SHIN, UPPER_ARM, FOREARM, SPINE, NECK = 23, 21, 18, 21, 32, 11
STANCE, ANKLE_HEIGHT = 17, 8
BOARD_WIDTH = 25
EDGE_ON_WIDTH = BOARD_WIDTH * math.sin(math.radians(CAMERA_TILT))  # the width that the edge-on drawings show
LEAST_FORESHORTENING = 0.72  # below this a limb's drawing looks squashed
VIEWS = ("front", "quarter", "side", "rear-quarter", "back")
LAYERS = ("behind", "scarf", "board", "far arm", "far leg", "near leg", "torso", "head", "near board", "near arm")


@dataclass(frozen=True)
class Pose:
    """Lengths are pixels and angles degrees, clockwise. The defaults are the riding stance."""

    hip_x: float = -9
    hip_y: float = -2
    lean: float = 12  # the spine, toward the nose
    twist: float = 42  # the chest: 0 faces the viewer, 90 the nose
    gaze: float = 50  # the head, likewise
    nod: float = -22  # the head against the spine

    # A hand is aimed from its shoulder: a direction (0 is toward the nose), a share of the arm's length, and
    # the side to which the elbow bends. `grab` pulls it to the point of the board that `grip` names.
    lead_aim: float = 14
    lead_reach: float = 0.9
    lead_elbow: float = 1
    lead_grab: float = 0
    lead_grip: float = 45
    rear_aim: float = 150
    rear_reach: float = 0.88
    rear_elbow: float = 1
    rear_grab: float = 0
    rear_grip: float = -42

    board_x: float = 0
    board_y: float = SNOW - 1
    pitch: float = 0  # nose down
    edge: float = 0  # positive shows the deck, negative the base

    # `loose` takes the feet out of the bindings; they are then aimed from the hips like the hands.
    loose: float = 0
    lead_kick: float = 70
    lead_stretch: float = 0.9
    rear_kick: float = 110
    rear_stretch: float = 0.9

    spin: float = 0  # the whole figure about its upright axis
    flip: float = 0  # the whole figure in the picture plane
    x: float = 0
    lift: float = 0  # above the snow or, in the air, above the origin
    scarf: float = 0  # 0 streams uphill


@dataclass
class Part:
    joint: str
    layer: str
    drawing: str
    placement: dict = field(default_factory=dict)


class Vec(tuple):
    def __new__(cls, x, y, z=0.0):
        return super().__new__(cls, (x, y, z))

    def __add__(self, other):
        return Vec(*(a + b for a, b in zip(self, other)))

    def __sub__(self, other):
        return self + other * -1

    def __mul__(self, factor):
        return Vec(*(a * factor for a in self))

    def dot(self, other):
        return sum(a * b for a, b in zip(self, other))

    def unit(self):
        return self * (1 / (math.hypot(*self) or 1))

    def toward(self, other, share):
        return self + (other - self) * share

    def turned(self, degrees, a, b):
        """Rotated from axis `a` toward axis `b`."""
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        result = list(self)
        result[a], result[b] = self[a] * cos - self[b] * sin, self[a] * sin + self[b] * cos
        return Vec(*result)

    def flat(self):
        return Vec(self[0], self[1])

    def heading(self):
        return math.degrees(math.atan2(self[1], self[0]))

    def span(self):
        return math.hypot(self[0], self[1])


X, Y, Z = range(3)


def polar(degrees, length=1.0):
    return Vec(length, 0).turned(degrees, X, Y)


def bend(root, target, first, second, pole):
    """Two-bone inverse kinematics: the middle joint, bent toward `pole`, and the end as near `target` as it gets."""
    axis = (target - root).unit()
    distance = min(max(math.dist(root, target), abs(first - second) + 1), first + second - 0.01)
    along = (first**2 - second**2 + distance**2) / (2 * distance)
    aside = (pole - axis * pole.dot(axis)).unit()
    return root + axis * along + aside * math.sqrt(max(first**2 - along**2, 0)), root + axis * distance


def view_of(yaw):
    """The drawing that shows a head or torso turned by `yaw`, and -1 if it is to be mirrored."""
    yaw = (yaw + 180) % 360 - 180
    return VIEWS[round(abs(yaw) / 45)], -1 if yaw < 0 else 1


def at(point, **placement):
    return {"x": point[X], "y": point[Y], **placement}


class Figure:
    def __init__(self, pose, grounded=False, face=""):
        self.pose, self.face = pose, face
        self.offset = Vec(pose.x, 0)
        self.hip = Vec(pose.hip_x, pose.hip_y)
        self.up = polar(pose.lean - 90)
        self.neck = self.hip + self.up * SPINE
        self.head = self.neck + polar(pose.lean + pose.nod / 2 - 90, NECK)
        self.offset += Vec(0, (SNOW - 1 - self.lowest() if grounded else 0) - pose.lift)

    def parts(self):
        return [self.scarf(), self.board(), *self.legs(), *self.arms(), self.torso(), self.face_part()]

    def direction(self, vector):
        seen = vector.turned(self.pose.spin, Z, X).turned(CAMERA_TILT, Z, Y)
        upright = Vec(seen[X], seen[Y] + vector[Y] * (1 - math.cos(math.radians(CAMERA_TILT))), seen[Z])
        return upright.turned(self.pose.flip, X, Y)

    def project(self, point):
        return self.direction(point) + self.offset

    def board_axis(self, vector):
        return vector.turned(self.pose.edge, Z, Y).turned(self.pose.pitch, X, Y)

    def on_board(self, x, y=0, z=0):
        return Vec(self.pose.board_x, self.pose.board_y) + self.board_axis(Vec(x, y, z))

    def lowest(self):
        tips = [self.project(self.on_board(side * 40)) for side in (-1, 1)]
        under = [(self.hip, 7), (self.neck, 8), (self.head, 11)]
        # A turned board's near end only looks lower, so it counts for less.
        side_on = abs(math.cos(math.radians(self.pose.spin)))
        board = (tips[0][Y] + tips[1][Y]) / 2 + abs(tips[0][Y] - tips[1][Y]) / 2 * side_on
        return max(board, *(self.project(point)[Y] + radius for point, radius in under))

    def across(self, twist):
        return Vec(1, 0).turned(twist, Z, X).turned(self.pose.lean, X, Y)

    def limb(self, root, target, first, second, pole):
        """Solves a limb, then eases its foreshortening in the picture plane. Gives its three points there."""
        middle, end = bend(root, target, first, second, pole)
        root, middle, end = (self.project(point).flat() for point in (root, middle, end))
        first = max((middle - root).span(), first * LEAST_FORESHORTENING)
        second = max((end - middle).span(), second * LEAST_FORESHORTENING)
        return root, *bend(root, end, first, second, middle - root)

    @staticmethod
    def bone(start, end, length, mirror):
        return at(start, rotation=(end - start).heading(), scaleX=(end - start).span() / length, scaleY=mirror)

    def legs(self):
        pose = self.pose
        facing = view_of(pose.spin + 60)[1]
        sole = self.direction(self.board_axis(Vec(0, 1))).heading() - 90
        legs = (("lead", 1, pose.lead_kick, pose.lead_stretch), ("rear", -1, pose.rear_kick, pose.rear_stretch))
        for name, side, kick, stretch in legs:
            root = self.hip + self.across(pose.twist * 0.7) * (5 * side)
            bound = self.on_board(STANCE * side, -ANKLE_HEIGHT)
            target = bound.toward(root + polar(kick, stretch * (THIGH + SHIN)), pose.loose)
            pole = polar((target - root).heading() - 90) + Vec(0, 0, 0.5 if side > 0 else 1.3)
            hip, knee, ankle = self.limb(root, target, THIGH, SHIN, pole)
            near = self.direction(root - self.hip)[Z] > 0
            layer, tone = ("near leg", "") if near else ("far leg", "-far")
            dangling = ((ankle - knee).heading() - 90 - sole + 180) % 360 - 180
            yield Part(f"{name} boot", layer, "boot", at(ankle, rotation=sole + dangling * pose.loose, scaleX=facing))
            yield Part(f"{name} thigh", layer, "thigh" + tone, self.bone(hip, knee, THIGH, facing))
            yield Part(f"{name} shin", layer, "shin" + tone, self.bone(knee, ankle, SHIN, facing))

    def arms(self):
        pose = self.pose
        facing = view_of(pose.spin + 60)[1]
        for name, side in (("lead", 1), ("rear", -1)):
            aim, reach, elbow, grab, grip = (
                getattr(pose, f"{name}_{what}") for what in ("aim", "reach", "elbow", "grab", "grip")
            )
            outward = self.across(pose.twist) * side
            root = self.neck - self.up * 7 + outward * 10
            free = root + polar(aim, reach * (UPPER_ARM + FOREARM))
            target = free.toward(self.on_board(grip, -3), grab)
            pole = polar((target - root).heading() + 90, elbow) + Vec(0, 0, -0.25)
            shoulder, middle, hand = self.limb(root, target, UPPER_ARM, FOREARM, pole)
            near = self.direction(outward.turned(-pose.lean, X, Y))[Z] > 0
            layer, tone = ("near arm", "") if near else ("far arm", "-far")
            yield Part(f"{name} upper arm", layer, "upper-arm" + tone, self.bone(shoulder, middle, UPPER_ARM, facing))
            yield Part(f"{name} forearm", layer, "forearm" + tone, self.bone(middle, hand, FOREARM, facing))

    def board(self):
        along, wide, down = (self.direction(self.board_axis(axis)) for axis in (Vec(1, 0), Vec(0, 0, 1), Vec(0, 1)))
        width = BOARD_WIDTH * abs(along[X] * wide[Y] - along[Y] * wide[X]) / along.span()
        deck_shows = down[Z] < 0
        if width > 15:
            drawing, breadth = "board-deck" if deck_shows else "board-base", min(width / BOARD_WIDTH, 1.2)
        else:
            drawing, breadth = "board-top" if deck_shows else "board-under", min(max(width / EDGE_ON_WIDTH, 0.85), 1.5)
        upright = 1 if along[X] * down[Y] - along[Y] * down[X] >= 0 else -1
        placement = at(self.project(self.on_board(0)), rotation=along.heading())
        placement |= {"scaleX": max(along.span(), 0.42), "scaleY": breadth * upright}
        return Part("board", "board" if deck_shows else "near board", drawing, placement)

    def torso(self):
        view, mirror = view_of(self.pose.spin + self.pose.twist)
        hip, spine = self.project(self.hip), self.direction(self.up)
        placement = at(hip, rotation=spine.heading() + 90, scaleX=mirror, scaleY=spine.span())
        return Part("torso", "torso", f"torso-{view}", placement)

    def face_part(self):
        pose = self.pose
        view, mirror = view_of(pose.spin + pose.gaze)
        crown = self.direction(polar(pose.lean + pose.nod - 90))
        drawing = f"head-{view}-{self.face}" if self.face and view == "quarter" else f"head-{view}"
        return Part("head", "head", drawing, at(self.project(self.head), rotation=crown.heading() + 90, scaleX=mirror))

    def scarf(self):
        return Part("scarf", "scarf", "scarf", at(self.project(self.neck), rotation=self.pose.scarf))
