"""The game's tune: 28 bars in C major. notation.py explains the signs."""

from typing import NamedTuple

BEATS_PER_MINUTE = 126

# The bass note, then a voicing that stays below the melody and moves little from chord to chord.
CHORDS = {
    "C": ("C2", "G3 C4 E4 G4"),
    "Dm7": ("D2", "A3 C4 D4 F4"),
    "Em7": ("E2", "G3 B3 D4 E4"),
    "F": ("F2", "A3 C4 F4 A4"),
    "G": ("G1", "G3 B3 D4 G4"),
    "Gsus": ("G1", "G3 C4 D4 G4"),
    "Am7": ("A1", "A3 C4 E4 G4"),
}


class Section(NamedTuple):
    chords: str  # One word a bar; "F,G" changes at the half bar.
    force: float  # Scales how hard everybody plays.
    melodies: dict  # Part: melody.
    bass: str  # A pattern of root (1), fifth (5) and octave (8).
    comping: dict  # Part: the pattern in which it strikes the chords.
    drums: dict  # Drum: pattern.


REST = "................|"
ON_THE_ONE = "X...............|"
FOUR_ON_THE_FLOOR = "X...X...X...X...|"
BACKBEAT = "....X.......X...|"
OFFBEATS = "..x...x...x...x.|"
SHAKE = "xoXoxoXoxoXoxoXo|"
HELD = "x---------------|"
HELD_HALVES = "x-------x-------|"
PUSHED = "X-.x-.X-..x-.x-.|"
BOUNCING_BASS = "1-.1-.8.1-.1-.5.|"
OCTAVE_BASS = "1-8.1-8.1-8.1.88|"

HOOK = """
    E5:3 E5:3 G5:2 r:2 E5:2 D5:2 C5:2 | E5:3 C5:3 A4:2 r:4 G4:2 A4:2 |
    C5:3 C5:3 F5:2 r:2 E5:2 D5:2 C5:2 | D5:3 E5:3 D5:2 r:8 |
"""
HOOK_ANSWER = """
    E5:3 E5:3 G5:2 r:2 E5:2 D5:2 C5:2 | E5:3 G5:3 A5:2 r:4 G5:2 E5:2 |
    F5:3 E5:3 C5:2 D5:3 E5:3 D5:2     | C5:6 r:10 |
"""
CLIMB_TUNE = """
    r:2 D5:2 F5:2 A5:4 G5:2 F5:4 | r:2 E5:2 G5:2 B5:4 A5:2 G5:4 |
    r:2 F5:2 A5:2 C6:4 B5:2 A5:4 | G5:2 G5:2 G5:2 G5:2 G5:2 r:2 E5:2 G5:2 |
"""
CHORUS_TUNE = """
    A5:2 A5:2 r:2 G5:2 A5:2 C6:4 A5:2 | G5:4 r:2 D5:2 E5:2 G5:4 r:2 |
    G5:2 G5:2 r:2 E5:2 G5:2 B5:4 G5:2 | A5:3 G5:3 E5:4 r:2 E5:2 G5:2 |
    A5:2 A5:2 r:2 G5:2 A5:2 C6:4 A5:2 | D6:3 C6:3 B5:2 r:2 G5:2 A5:2 B5:2 |
    C6:3 G5:3 E5:2 A5:3 G5:3 E5:2     | F5:2 E5:2 C5:2 D5:6 r:4 |
"""

# The marimba states the hook over a light groove, and bells answer in its gaps.
THEME = Section(
    chords="C Am7 F G C Am7 F,G C",
    force=0.9,
    melodies={
        "marimba": HOOK + HOOK_ANSWER,
        "bells": "r:48 | r:8 G5:2 A5:2 B5:2 D6:2 | r:48 | r:6 G5:2 A5:2 C6:2 E6:2 C6:2 |",
    },
    bass=BOUNCING_BASS * 3 + "1-.1-.8.1-5-8-5-|",
    comping={"guitar": "..X...Xo..X..oX.|", "piano": REST * 4 + PUSHED * 2 + "X-.x-.x-X-.x-.x-|X-----..........|"},
    drums={
        "kick": FOUR_ON_THE_FLOOR,
        "clap": BACKBEAT * 3 + "....X.......X.x.|",
        "closed hat": "o.X.o.X.o.X.o.Xo|",
        "maracas": REST * 4 + SHAKE * 4,
        "crash": "x...............|" + REST * 7,
        "high tom": REST * 7 + "..........xx....|",
        "low tom": REST * 7 + "............x.X.|",
    },
)

# Chords and tune step upwards over a snare roll, and the band stops for the pickup.
CLIMB = Section(
    chords="Dm7 Em7 F G",
    force=0.92,
    melodies={"marimba": CLIMB_TUNE, "lead": "r:48 | r:12 E5:2 G5:2 |"},
    bass="1-1-1-1-1-1-1-1-|" * 3 + "1.1.1.1.8-......|",
    comping={
        "piano": "X-----x-----x---|" * 3 + "x.x.x.X.X-......|",
        "strings": HELD * 3 + "x---------......|",
        "brass": REST * 3 + "o.x.x.X.X-......|",
    },
    drums={
        "kick": FOUR_ON_THE_FLOOR * 3 + "X.X.X.X.X.......|",
        "snare": "....x.......x...|....x.......x..o|o.o.o.o.x.x.x.x.|ooooxxxxX.....xX|",
        "closed hat": OFFBEATS * 3 + REST,
        "maracas": SHAKE * 3 + REST,
    },
)

CHORUS = Section(
    chords="F G Em7 Am7 F G C,Am7 F,G",
    force=1.0,
    melodies={"lead": CHORUS_TUNE, "marimba": CHORUS_TUNE, "bells": "r:64 | C6:16 | D6:16 | E6:8 C6:8 | A5:8 B5:8 |"},
    bass=OCTAVE_BASS,
    comping={
        "piano": PUSHED * 6 + "X-.x-.x-X-.x-.x-|" * 2,
        "guitar": OFFBEATS,
        "strings": HELD * 6 + HELD_HALVES * 2,
        "brass": "X--.............|....x.........X.|" * 3 + "X--.....X--.....|X--.....x.x.X-..|",
    },
    drums={
        "kick": FOUR_ON_THE_FLOOR,
        "clap": BACKBEAT,
        "snare": BACKBEAT * 3 + "....X.......X.ox|" + BACKBEAT * 3 + "....X..oXx......|",
        "closed hat": "x...x...x...x...|",
        "open hat": OFFBEATS,
        "tambourine": "o.ooX.o.o.ooX.oo|",
        "crash": ON_THE_ONE + REST * 3,
        "high tom": REST * 7 + "..........Xx....|",
        "low tom": REST * 7 + "............XxX.|",
    },
)

# The whole band takes up the hook, with a second voice under it.
VICTORY_LAP = Section(
    chords="C Am7 F G",
    force=1.0,
    melodies={
        "lead": HOOK,
        "bells": HOOK,
        "marimba": """
            C5:3 C5:3 E5:2 r:2 C5:2 B4:2 G4:2 | C5:3 A4:3 E4:2 r:4 E4:2 E4:2 |
            A4:3 A4:3 C5:2 r:2 C5:2 A4:2 A4:2 | B4:3 C5:3 B4:2 G5:1 A5:1 B5:2 D6:2 B5:2 |
        """,
    },
    bass=OCTAVE_BASS,
    comping={"piano": PUSHED, "guitar": OFFBEATS, "strings": HELD, "brass": "X-.x-.X-........|"},
    drums={
        "kick": FOUR_ON_THE_FLOOR,
        "clap": BACKBEAT,
        "snare": BACKBEAT * 3 + "....X....ox.X.xx|",
        "closed hat": "x...x...x...x...|",
        "open hat": OFFBEATS,
        "tambourine": "o.ooX.o.o.ooX.oo|",
        "crash": ON_THE_ONE + REST * 3,
    },
)

# A half-time echo of the chorus rests the ear. Its last steps are empty, so the loop joins at a quiet moment.
BREATHER = Section(
    chords="F Em7 Dm7 Gsus,G",
    force=0.85,
    melodies={
        "celesta": """
            A5:2 A5:2 r:2 G5:2 A5:2 C6:6 | G5:2 G5:2 r:2 E5:2 G5:2 B5:6 |
            F5:2 F5:2 r:2 E5:2 F5:2 A5:6 | G5:8 r:8 |
        """,
        "marimba": "r:48 | r:8 G4:2 C5:2 D5:2 r:2 |",
    },
    bass="1-------..1-5---|" * 3 + "1---1---1-1-8-..|",
    comping={
        "electric piano": "x-----x---------|" * 3 + "x-------x-----..|",
        "strings": HELD * 3 + "x-------x---....|",
    },
    drums={
        "kick": "X.........x.....|" * 3 + "x...x...X.X.X...|",
        "clap": "........x.......|" * 3 + "........x.x.X...|",
        "maracas": SHAKE * 3 + "xoXoxoXoxoXox...|",
        "crash": "x...............|" + REST * 3,
    },
)

FORM = [THEME, CLIMB, CHORUS, VICTORY_LAP, BREATHER]
