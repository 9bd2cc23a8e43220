"""The rider's sixteen looks, as key poses. A key names only what differs from the pose it is made from."""

from dataclasses import dataclass, field, replace as but

from figure import Pose


@dataclass
class Look:
    name: str
    frames: int
    keys: dict  # frame -> Pose; a key may lie outside the look, to lead into it or out of it
    grounded: bool = False
    faces: dict = field(default_factory=dict)  # frame -> the expression from there on
    turn: dict = field(default_factory=dict)  # Pose field -> {frame: value}, for what has a timing of its own
    rings: int = 0  # the swooshes around a spin
    arc: int = 0  # the swoosh behind a flip: 1 clockwise, -1 the other way


RIDE = Pose()
CROUCH = but(RIDE, hip_x=-11, hip_y=8, lean=34, nod=-38, lead_aim=28, rear_aim=172)
AIR = but(RIDE, hip_y=-1, board_y=34, pitch=-5, edge=12, lean=10, lead_aim=-14, rear_aim=196, rear_elbow=-1, scarf=-8)
TUCK = but(AIR, hip_x=-12, hip_y=8, board_y=29, lean=40, nod=-20, pitch=0, lead_aim=62, rear_aim=85, rear_elbow=1)


def riding():
    low = but(RIDE, hip_x=-12, hip_y=3, lean=21, nod=-30, lead_aim=24, rear_aim=163, edge=9, scarf=5)
    high = but(RIDE, hip_x=-7, hip_y=-4, lean=8, nod=-18, lead_aim=4, rear_aim=143, edge=-2, scarf=-3)
    return Look("mcStart", 40, {-7: high, 1: RIDE, 15: low, 33: high, 41: RIDE, 55: low}, grounded=True)


def floating():
    drift = but(AIR, board_y=30, pitch=-11, edge=22, lean=15, lead_aim=-30, rear_aim=182, nod=-27)
    return Look("mcJump", 30, {1: AIR, 16: drift, 31: AIR})


def good_landing():
    touch = but(AIR, hip_y=0, board_y=RIDE.board_y, pitch=-4, edge=0)
    squash = but(CROUCH, hip_y=12, lean=40, lead_aim=25, rear_aim=175, scarf=12)
    cheer = but(RIDE, hip_y=-6, lean=-4, nod=-14, twist=30, gaze=40, lead_aim=-62, lead_reach=0.95, rear_aim=125,
                rear_reach=0.7)
    pump = but(cheer, hip_y=-3, lead_aim=-42, lead_reach=0.66)
    return Look("mcGoodrec", 26, {1: touch, 3: squash, 6: CROUCH, 13: cheer, 18: pump, 27: RIDE}, grounded=True)


def bad_landing():
    touch = but(AIR, board_y=RIDE.board_y, pitch=-10, edge=0)
    back = but(RIDE, hip_x=-20, hip_y=7, lean=-30, nod=12, pitch=-13, lift=-2, rear_elbow=-1)
    forward = but(RIDE, hip_x=5, hip_y=-3, lean=46, nod=-48, pitch=8, rear_elbow=-1)
    keys = {1: touch, 4: back, 9: but(back, hip_y=4, lean=-40, pitch=-19), 16: forward,
            20: but(forward, lean=52, pitch=4),
            26: but(RIDE, hip_x=-12, hip_y=5, lean=-12, pitch=-5), 35: RIDE}
    windmill = {"lead_aim": {1: -14, 5: -70, 12: -300, 18: -400, 26: -375, 35: RIDE.lead_aim - 360},
                "rear_aim": {1: 196, 4: 150, 9: 240, 15: 500, 20: 590, 27: 545, 35: RIDE.rear_aim + 360}}
    return Look("mcBadrec", 34, keys, grounded=True, faces={1: "shout", 24: "dazed", 32: ""}, turn=windmill)


def crash():
    flail = but(AIR, hip_y=-3, board_y=38, lean=20, lead_aim=-30, lead_reach=1, rear_aim=235, rear_reach=1)
    ball = but(TUCK, lead_aim=-10, rear_aim=200, rear_elbow=-1)
    sprawl = but(flail, lean=-18, pitch=-20, board_x=10, edge=-50, lead_aim=-65, rear_aim=190)
    flat = but(RIDE, hip_x=0, hip_y=20, lean=-80, nod=22, board_x=30, board_y=-4, pitch=-112, edge=35,
               lead_aim=-100, rear_aim=205, rear_elbow=-1, scarf=10)
    seated = but(flat, hip_x=-10, lean=-22, nod=14, board_x=24, board_y=-3, pitch=-70, edge=10, lift=-9, lead_aim=5,
                 lead_reach=0.8, rear_aim=128, rear_reach=1, rear_elbow=1, scarf=-25)
    keys = {1: but(flail, pitch=8), 4: but(flail, x=10, lift=4), 8: but(ball, x=20), 13: but(sprawl, x=27, lift=24),
            18: but(ball, x=30), 23: but(sprawl, x=28, lift=14), 28: but(flat, x=22),
            31: but(flat, x=20, lift=5, pitch=-125),
            34: but(flat, x=17), 40: but(seated, x=10), 45: but(seated, x=6, lean=-4, nod=-16),
            50: but(seated, x=3, lean=-18),
            56: but(CROUCH, hip_x=-16, hip_y=15, lean=44, rear_aim=115, scarf=-15), 61: but(RIDE, hip_y=-4, lean=4),
            65: RIDE}
    tumble = {"flip": {1: 8, 4: 62, 8: 165, 13: 320, 18: 490, 23: 630, 28: 720}}
    return Look("mcOuch", 64, keys, grounded=True, faces={1: "shout", 28: "dazed", 58: ""}, turn=tumble)


def stop():
    touch = but(AIR, board_y=RIDE.board_y, pitch=-4, edge=0)
    skid = but(RIDE, hip_x=-24, hip_y=6, lean=-30, nod=6, twist=60, gaze=85, spin=-34, pitch=-13, edge=-6,
               lead_aim=-22, rear_aim=140, rear_reach=1, lift=-3, scarf=8)
    chatter = but(skid, hip_y=9, lean=-36, pitch=-16, lead_aim=-34)
    stand = but(RIDE, hip_x=-15, hip_y=-7, lean=-27, nod=-4, twist=30, gaze=55, spin=-22, lead_aim=-60, lead_reach=0.9,
                rear_aim=66, rear_reach=0.66, pitch=-5, lift=-2, scarf=-70)
    keys = {1: touch, 4: CROUCH, 9: but(RIDE, hip_y=-4), 16: skid, 23: chatter, 29: skid, 36: chatter, 42: skid,
            49: but(skid, hip_y=3, pitch=-6, scarf=-20), 59: but(stand, lean=-20, lead_aim=-35, scarf=-65),
            64: but(stand, lead_aim=-72),
            69: but(stand, lead_aim=-38), 74: stand}
    return Look("mcStop", 74, keys, grounded=True)


# A trick shows frame 1 at its first dot and gives way to the floating pose at its last, so with one frame for each
# dot it runs from that pose at frame 0 back to it at the last frame.


def trick(name, dots, keys, **extras):
    return Look(name, dots, {0: AIR, **keys, dots: AIR}, **extras)


def spin(name, dots, turns, pose):
    return trick(name, dots, {1.6: pose, dots - 1.6: pose}, turn={"spin": {0: 0, dots: -360 * turns}}, rings=turns)


def spins():
    wings = but(AIR, hip_x=-2, hip_y=-4, board_y=38, lean=0, nod=-6, pitch=0, edge=0, twist=20, gaze=20,
                lead_aim=-8, lead_reach=1, rear_aim=188, rear_reach=1)
    grab = but(TUCK, hip_x=-10, hip_y=0, lean=24, nod=-24, edge=0, board_y=30, pitch=-8, rear_aim=120, rear_grab=1,
               rear_grip=-22, lead_aim=-38, lead_reach=1)
    pirouette = but(wings, hip_y=-5, board_y=40, flip=-14, lead_aim=-52, rear_aim=226)
    return [spin("_360", 7, 1, wings), spin("_720", 14, 2, grab), spin("_1080", 21, 3, pirouette)]


def corkscrew():
    dart = but(AIR, hip_x=0, hip_y=-3, board_y=42, lean=0, nod=-8, pitch=0, edge=0, twist=30, gaze=30,
               lead_aim=-52, lead_reach=1, rear_aim=135, rear_reach=1)
    turn = {"spin": {0: 0, 10: 360}, "flip": {0: 0, 3: 72, 5: 95, 7: 72, 10: 0}}
    return trick("vrille", 10, {2: dart, 8: dart}, turn=turn, rings=2)


def grabs():
    tail = but(AIR, hip_x=0, hip_y=-1, lean=-8, nod=2, twist=20, board_x=-6, board_y=30, pitch=26, edge=10,
               rear_aim=140, rear_elbow=1, rear_grab=1, lead_aim=-48, lead_reach=1)
    tail_tweak = but(tail, lean=-12, pitch=38, board_x=-10, edge=40, lead_aim=-66, flip=10)
    nose = but(AIR, hip_x=-9, hip_y=-3, lean=22, nod=-26, twist=25, board_x=2, board_y=29, pitch=-28, edge=8,
               lead_aim=30, lead_grab=1, rear_aim=215, rear_reach=1, flip=4)
    nose_tweak = but(nose, lean=24, pitch=-42, board_x=7, edge=12, rear_aim=240, flip=-12)
    return [trick("tailgrab", 12, {3: tail, 7: tail_tweak, 9.5: tail}),
            trick("nosegrab", 12, {3: nose, 7: nose_tweak, 9.5: nose})]


def flips():
    throw = but(AIR, hip_x=3, hip_y=-4, board_y=39, lean=-16, nod=-20, lead_aim=-70, lead_reach=1, rear_aim=245,
                rear_reach=1)
    layout = but(throw, hip_x=7, board_x=-7, pitch=18, lean=-30, nod=-26, edge=40, lead_aim=-35, rear_aim=185)
    spot = but(TUCK, lean=22, lead_aim=5, rear_aim=170, rear_elbow=-1)
    dive = but(AIR, hip_y=-2, board_y=37, lean=30, nod=0, lead_aim=-30, lead_reach=1, rear_aim=235)
    ball = but(TUCK, lean=40, nod=0, twist=60, gaze=60, hip_x=-16, hip_y=1, board_y=31, pitch=-10, edge=10,
               lead_grab=1, lead_grip=34, rear_grab=1, rear_grip=-6)
    return [trick("backflip", 20, {3: throw, 8: layout, 12: layout, 17: spot}, arc=-1,
                  turn={"flip": {0: 0, 3: -38, 17: -322, 20: -360}}),
            trick("frontflip", 20, {2: dive, 5: ball, 15: ball, 18: but(AIR, board_y=38)}, arc=1,
                  turn={"flip": {0: 0, 3: 38, 17: 322, 20: 360}})]


def skipboard():
    """He steps out of the bindings and swings the board over his head and back under his feet, like a rope."""
    hop = but(AIR, loose=1, lean=14, lead_kick=60, lead_stretch=0.55, rear_kick=120, rear_stretch=0.55, edge=50)
    ahead = but(hop, board_x=46, board_y=-12, pitch=-90, lead_aim=0, lead_grab=1, lead_grip=0, lean=8,
                rear_kick=135, rear_stretch=0.85, lead_stretch=0.7)
    above = but(hop, board_x=-7, board_y=-68, pitch=-180, edge=70, lean=0, nod=-12, twist=15, gaze=30, lead_aim=-70,
                lead_reach=1, rear_aim=250, rear_reach=1, lead_kick=12, lead_stretch=1, rear_kick=168, rear_stretch=1)
    behind = but(hop, board_x=-54, board_y=-14, pitch=-270, lean=-6, rear_aim=180, rear_grab=1, rear_grip=0,
                 lead_aim=-20, lead_kick=35, lead_stretch=0.85, rear_kick=90)
    keys = {1: but(hop, board_x=10, board_y=40, pitch=-18), 4: ahead,
            5.7: but(ahead, board_x=30, board_y=-50, pitch=-135, lead_kick=30),
            7.5: above, 9.3: but(behind, board_x=-40, board_y=-50, pitch=-225, rear_kick=140, rear_stretch=0.85),
            11: behind,
            13: but(hop, board_x=-26, board_y=32, pitch=-325), 14: but(hop, board_x=-8, board_y=38, pitch=-350,
                                                                       loose=0.6)}
    return Look("skipboard", 15, {0: AIR, **keys, 15: but(AIR, pitch=AIR.pitch - 360)})


def swim():
    """He drops flat on the board and does the crawl."""
    prone = but(AIR, loose=1, hip_x=-10, hip_y=2, lean=72, nod=-54, twist=62, gaze=55, board_x=4, board_y=20, pitch=0,
                edge=8, lead_reach=0.97, rear_reach=0.97, rear_elbow=1, lead_stretch=0.95, rear_stretch=0.95, scarf=22)
    keys = {1.5: but(AIR, loose=1, lean=40, nod=-35, lead_kick=115, rear_kick=145, board_y=38)}
    for beat, frame in enumerate(range(4, 23, 2)):
        kick = 17 if beat % 2 else -17
        keys[frame] = but(prone, lead_kick=190 + kick, rear_kick=190 - kick, hip_y=2 + kick / 17)
    keys[24] = but(AIR, loose=1, lean=38, nod=-35, lead_kick=100, lead_stretch=0.65, rear_kick=130, rear_stretch=0.65)
    crawl = {"lead_aim": {0: -14, 4: 0, 22: 690, 26: 706}, "rear_aim": {0: 196, 4: 180, 22: 870, 26: 916}}
    return trick("swim", 26, keys, turn=crawl)


GROUND = [riding(), good_landing(), bad_landing(), crash(), stop()]
JUMP = floating()
SPINS = [*spins(), corkscrew(), *flips()]
STUNTS = [*grabs(), skipboard(), swim()]
