"""The music of a run: a four-bar opening, then a loop of verse, verse, bridge and chorus."""

import instruments as play
from desk import BAR, Desk, pitch_of, seconds_of

# The bass note, then a voicing that moves as little as it can from its neighbours.
CHORDS = {
    "C": "C2 G3 C4 E4 G4",
    "Dm": "D2 A3 D4 F4 A4",
    "Em": "E2 G3 B3 E4 G4",
    "F": "F2 A3 C4 F4 A4",
    "G": "G2 G3 B3 D4 G4",
    "Ab": "Ab2 Ab3 C4 Eb4 Ab4",
    "Am": "A2 A3 C4 E4 A4",
    "Bb": "Bb2 Bb3 D4 F4 Bb4",
}

HOOK = ["E5:3 G5:3 E5:2 r:2 C5:2 D5:2 E5:2", "D5:3 G5:3 D5:2 r:2 B4:2 C5:2 D5:2"]
CLIMB = ["C5:3 E5:3 A5:4 G5:2 E5:2 G5:2", "A5:3 G5:3 F5:2 E5:2 C5:2 D5:2 r:2"]
QUESTION = ["C5:3 F5:3 A5:4 G5:2 F5:2 E5:2", "D5:6 r:4 G4:2 C5:2 D5:2"]
ANSWER = ["D5:3 G5:3 B5:4 A5:2 G5:2 B5:2", "C6:8 r:8"]
VERSES = [
    ("C G Am F C G F G", HOOK + CLIMB + HOOK + QUESTION),
    ("C G Am F C G G C", HOOK + CLIMB + HOOK + ANSWER),
]

BRIDGE_CHORDS = "Am Em F C Dm Am Bb G"
BRIDGE = [
    "E5:6 A5:6 B5:2 C6:2",
    "B5:6 G5:6 E5:4",
    "A5:6 C6:6 A5:2 F5:2",
    "G5:6 E5:6 D5:2 E5:2",
    "F5:6 A5:6 D6:4",
    "C6:6 A5:6 E5:4",
    "F5:6 Bb5:6 D6:4",
    "D6:6 B5:4 r:2 E5:2 G5:2",
]

CHORUS_CHORDS = "F G Em Am F G"
CHORUS = [
    "A5:2 A5:2 r:1 A5:1 G5:2 A5:2 C6:4 A5:2",
    "G5:2 G5:2 r:1 G5:1 E5:2 G5:2 B5:4 G5:2",
    "E5:2 E5:2 r:1 E5:1 D5:2 E5:2 G5:4 B5:2",
    "C6:3 B5:3 A5:6 r:2 G5:2",
    "A5:2 A5:2 r:1 A5:1 G5:2 A5:2 C6:4 A5:2",
    "G5:2 G5:2 r:1 G5:1 A5:2 B5:2 D6:4 B5:2",
]
CHORUS_HARMONY = [
    "F5:2 F5:2 r:1 F5:1 E5:2 F5:2 A5:4 F5:2",
    "D5:2 D5:2 r:1 D5:1 C5:2 D5:2 G5:4 D5:2",
    "B4:2 B4:2 r:1 B4:1 B4:2 B4:2 E5:4 G5:2",
    "A5:3 G5:3 E5:6 r:2 E5:2",
    "F5:2 F5:2 r:1 F5:1 E5:2 F5:2 A5:4 F5:2",
    "D5:2 D5:2 r:1 D5:1 F5:2 G5:2 B5:4 G5:2",
]

TAKE_OFF_CHORDS = "Ab Bb"
TAKE_OFF = ["C6:3 Ab5:3 Eb5:2 Ab5:3 C6:3 r:2", "D6:3 Bb5:3 F5:2 r:2 Bb4:2 C5:2 D5:2"]

# Rhythms, as (step, length) and for the bass also semitones above the root.
OFFBEATS = [(2, 1.2), (6, 1.2), (10, 1.2), (14, 1.2)]
PUSHED = [(0, 2), (3, 2), (6, 1.5), (8, 2), (11, 2), (14, 1.5)]
BOUNCING_BASS = [(0, 2.5, 0), (3, 2, 0), (6, 1.5, 12), (8, 1.6, 0), (10, 1.6, 0), (12, 1.6, 7), (14, 1.5, 12)]
OCTAVE_BASS = [(step, 1.7, 12 * (step // 2 % 2)) for step in range(0, BAR, 2)]
HELD_BASS = [(0, 5.5, 0), (6, 5.5, 0), (12, 3.6, 7)]


def chords_from(bar, names):
    """Yields the bar, the bass note and the voicing of each chord."""
    for index, name in enumerate(names.split()):
        root, *voicing = map(pitch_of, CHORDS[name].split())
        yield bar + index, root, voicing


def bass_line(desk, first_bar, chords, rhythm, level=1.0):
    for bar, root, _ in chords_from(first_bar, chords):
        for step, length, interval in rhythm:
            desk.put("bass", bar * BAR + step, play.bass(root + interval, seconds_of(length)), level)


def stabs(desk, first_bar, chords, rhythm):
    for bar, _, voicing in chords_from(first_bar, chords):
        for step, length in rhythm:
            for pitch in voicing:
                desk.put("stabs", bar * BAR + step, play.stab(pitch, seconds_of(length)))


def pads(desk, first_bar, chords, level=1.0):
    for bar, _, voicing in chords_from(first_bar, chords):
        for pitch in voicing:
            desk.put("pad", bar * BAR, play.pad(pitch, seconds_of(BAR)), level)


def arpeggio(desk, first_bar, chords):
    for bar, _, voicing in chords_from(first_bar, chords):
        for step, voice in enumerate((0, 1, 2, 3, 1, 2, 3, 2) * 2):
            note = play.pluck(voicing[voice] + 12, seconds_of(1))
            desk.put("arpeggio", bar * BAR + step, note, 0.7 if step % 2 else 1, 0.55 * (-1) ** step)


def groove(desk, first_bar, bars, driving):
    for bar in range(first_bar, first_bar + bars):
        desk.beat("kick", bar, play.kick(), "X...X...X...X...")
        desk.beat("snare", bar, play.snare(), "....X.......X.-x" if bar % 4 == 3 else "....X.......X...")
        desk.beat("cymbals", bar, play.closed_hat(), "x-.-x-.-x-.-x-.-" if driving else "-.X.-.X--.X.-.X-", pan=0.3)
        if driving:
            desk.beat("snare", bar, play.clap(), "....X.......X...", 0.8)
            desk.beat("cymbals", bar, play.open_hat(), "..X...X...X...X.", 0.8, -0.25)


def sleigh(desk, first_bar, bars):
    for bar in range(first_bar, first_bar + bars):
        desk.beat("cymbals", bar, play.sleigh_bells(), "X.x.X.x-X.x.X.x-", 0.7)


def verse(desk, bar, second):
    chords, tune = VERSES[second]
    desk.put("cymbals", bar * BAR, play.crash())
    groove(desk, bar, 8, driving=second)
    bass_line(desk, bar, chords, BOUNCING_BASS)
    stabs(desk, bar, chords, OFFBEATS)
    pads(desk, bar, chords, 0.6)
    desk.tune("lead", bar, play.lead, tune)
    if second:
        arpeggio(desk, bar, chords)
        desk.tune("bells", bar, play.bell, tune, 0.35, octave=1, pan=0.3)


def bridge(desk, bar):
    """The view from the top of a jump: the beat halves, bells take the tune, then it all builds again."""
    desk.put("cymbals", bar * BAR, play.crash(), 0.8)
    for index in range(4):
        desk.beat("kick", bar + index, play.kick(), "X.....x.........")
        desk.beat("snare", bar + index, play.clap(), "........X.......")
    groove(desk, bar + 4, 3, driving=False)
    desk.beat("kick", bar + 7, play.kick(), "X...X...X...X...")
    desk.beat("snare", bar + 7, play.snare(), "-.-.----xxxxXXX.", 0.85)
    desk.put("wind", (bar + 6) * BAR, play.wind(seconds_of(2 * BAR)))
    sleigh(desk, bar, 8)
    bass_line(desk, bar, BRIDGE_CHORDS, HELD_BASS, 0.8)
    pads(desk, bar, BRIDGE_CHORDS, 1.3)
    arpeggio(desk, bar, BRIDGE_CHORDS)
    desk.tune("bells", bar, play.bell, BRIDGE, 1.2)
    desk.tune("lead", bar + 4, play.lead, BRIDGE[4:], 0.6, octave=-1)


def chorus(desk, bar):
    for index in (0, 4):
        desk.put("cymbals", (bar + index) * BAR, play.crash())
    groove(desk, bar, 6, driving=True)
    sleigh(desk, bar, 6)
    bass_line(desk, bar, CHORUS_CHORDS, OCTAVE_BASS)
    stabs(desk, bar, CHORUS_CHORDS, PUSHED)
    pads(desk, bar, CHORUS_CHORDS)
    arpeggio(desk, bar, CHORUS_CHORDS)
    desk.tune("lead", bar, play.lead, CHORUS)
    desk.tune("lead", bar, play.lead, CHORUS_HARMONY, 0.42)
    desk.tune("bells", bar, play.bell, CHORUS, 0.3, octave=1, pan=0.3)


def take_off(desk, bar):
    """Two bars that climb into the verse. They end both the opening and the loop."""
    first, second = TAKE_OFF_CHORDS.split()
    groove(desk, bar, 1, driving=True)
    desk.beat("kick", bar + 1, play.kick(), "X..X..X.........")
    desk.beat("snare", bar + 1, play.snare(), "X..X..X.--xxXX..", 0.85)
    desk.put("wind", bar * BAR, play.wind(seconds_of(2 * BAR - 1)))
    bass_line(desk, bar, first, OCTAVE_BASS)
    bass_line(desk, bar + 1, second, [(0, 2.5, 0), (3, 2.5, 0), (6, 4, 0)])
    stabs(desk, bar, first, PUSHED)
    stabs(desk, bar + 1, second, [(0, 2), (3, 2), (6, 4)])
    pads(desk, bar, first)
    desk.tune("lead", bar, play.lead, TAKE_OFF)
    desk.tune("bells", bar, play.bell, TAKE_OFF, 0.3, octave=1, pan=0.3)


OPENING_BARS = 4


def opening():
    desk = Desk(OPENING_BARS + 2)  # The spare bars keep the last notes from ringing over the first.
    sleigh(desk, 0, 2)
    pads(desk, 0, "C G", 1.3)
    arpeggio(desk, 0, "C G")
    bass_line(desk, 0, "C G", HELD_BASS, 0.7)
    desk.tune("bells", 0, play.bell, HOOK)
    desk.beat("kick", 0, play.kick(), "X.......x.......")
    desk.beat("kick", 1, play.kick(), "x...x...X...X...")
    desk.beat("snare", 1, play.snare(), "..........-.x-xx")
    take_off(desk, 2)
    return desk


def loop():
    desk = Desk(32)
    verse(desk, 0, second=False)
    verse(desk, 8, second=True)
    bridge(desk, 16)
    chorus(desk, 24)
    take_off(desk, 30)
    return desk


def signature():
    """The head of the hook, as a short sting."""
    desk = Desk(3)
    tune = ["E5:3 G5:3 E5:2 C6:8"]
    desk.tune("lead", 0, play.lead, tune, 0.7)
    desk.tune("bells", 0, play.bell, tune)
    desk.beat("kick", 0, play.kick(), "x..x..x.X.......")
    desk.put("cymbals", 8, play.crash())
    stabs(desk, 0, "C", [(0, 2), (3, 2), (6, 1.5), (8, 8)])
    bass_line(desk, 0, "C", [(0, 2.5, 0), (3, 2.5, 0), (6, 1.5, 7), (8, 6, 12)])
    return desk


def medal():
    """Only notes of the home chord and its ninth, since it often sounds over the music."""
    desk = Desk(3)
    for index, name in enumerate("G5 C6 E6 G6".split()):
        desk.put("bells", 0.7 * index, play.bell(pitch_of(name), 0.1), 0.8, 0.3 * index - 0.45)
        desk.put("lead", 0.7 * index, play.lead(pitch_of(name) - 12, 0.07), 0.4)
    for index, name in enumerate("E6 G6 C7 D7 G7".split()):
        desk.put("bells", 3.5 + 0.3 * index, play.bell(pitch_of(name), 0.3), 0.75 if index < 3 else 0.2, 0.3 * (-1) ** index)
    for name in "C5 E5 G5 C6".split():
        desk.put("stabs", 3.5, play.stab(pitch_of(name), 0.6), 0.8)
    desk.put("cymbals", 3.5, play.sleigh_bells(), 0.5)
    return desk
