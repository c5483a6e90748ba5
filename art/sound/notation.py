"""Reads the two ways in which notes are written down here. Time is counted in steps, sixteen to the bar.

A melody names its notes: "E5:3 r:1 C5+G5:4" is an E of three steps, a rest of one and a two-note chord of four.
A pattern has one sign for each step: "." rests, "-" holds, and any other sign strikes.
In both, "|" ends a bar.
"""

import re
from typing import NamedTuple

BAR = 16
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"b": -1, "": 0, "#": 1}
STRIKE_VELOCITIES = {"X": 112, "x": 90, "o": 62}
BASS_INTERVALS = {"1": 0, "5": 7, "8": 12}


class Note(NamedTuple):
    start: int
    length: int
    key: int
    velocity: int


def midi_key(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([b#]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


def melody(text):
    """Long notes are played harder than passing ones, as a player would."""
    step = 0
    for word in text.split():
        if word == "|":
            if step % BAR:
                raise ValueError(f"bar {step // BAR + 1} does not add up to {BAR} steps in: {text}")
            continue
        names, length = word.split(":")
        length = int(length)
        if names != "r":
            velocity = 84 + 5 * min(length, 4)
            yield from (Note(step, length, midi_key(name), velocity) for name in names.split("+"))
        step += length


def strikes(pattern, bar_count):
    """The (step, length, sign) of every strike of a pattern, which repeats until the bars are full."""
    bars = pattern.strip("|").split("|")
    if any(len(bar) != BAR for bar in bars):
        raise ValueError(f"a bar does not have {BAR} steps in: {pattern}")
    signs = "".join(bars[index % len(bars)] for index in range(bar_count))
    return [(strike.start(), len(strike[0]), strike[0][0]) for strike in re.finditer(r"[^.-]-*", signs)]
