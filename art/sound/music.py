"""Plays the score with the band and mixes it into a seamless loop."""

from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from typing import NamedTuple

import numpy as np

from . import audio, notation, sampler, score
from .notation import BAR, Note

STEP_SECONDS = 60 / score.BEATS_PER_MINUTE / 4
# The game adds up to four effects to the music with no limiter, so the music keeps to a fifth of full scale.
LEVEL = -23
CEILING = -13.5
LEVEL_WINDOW = 0.4

ROOM = "reverb 35 60 60 100 10 -5"
HALL = "reverb 60 50 90 100 20 -3"
DOTTED_EIGHTH_ECHO = f"echo 1 0.8 {3000 * STEP_SECONDS} 0.2"


class Part(NamedTuple):
    instrument: sampler.Instrument
    level: float  # dB beside the other parts, at its loudest.
    pan: float  # -1 is left, 1 is right.
    sox_chain: str
    drum_key: int = 0


PARTS = {
    "marimba": Part(sampler.MARIMBA, -1, -0.1, f"highpass 200 treble 4 2500 {ROOM}"),
    "lead": Part(sampler.SQUARE_LEAD, -2, 0.1, f"highpass 250 lowpass 4500 {DOTTED_EIGHTH_ECHO} {ROOM}"),
    "bells": Part(sampler.MUSIC_BOX, -5, 0.35, f"highpass 500 treble 4 3000 {HALL}"),
    "celesta": Part(sampler.CELESTA, -3, 0.1, f"highpass 300 {DOTTED_EIGHTH_ECHO} {HALL}"),
    "piano": Part(sampler.PIANO, -6, -0.3, f"highpass 180 treble 4 2500 {ROOM}"),
    "electric piano": Part(sampler.ELECTRIC_PIANO, -7, -0.2, f"highpass 150 {HALL}"),
    "guitar": Part(sampler.GUITAR, -10, 0.5, f"highpass 300 {ROOM}"),
    "strings": Part(sampler.STRINGS, -12, 0, f"highpass 250 {HALL}"),
    "brass": Part(sampler.BRASS, -7, 0.3, f"highpass 220 {ROOM}"),
    # The lift in the overtones lets the bass be followed on a small speaker.
    "bass": Part(sampler.BASS, -1, 0, "highpass 45 equalizer 700 1 5"),
    "kick": Part(sampler.DRUM_KIT, -2, 0, "highpass 40 equalizer 3000 1 3", drum_key=36),
    "snare": Part(sampler.DRUM_KIT, -7, 0, f"highpass 140 {ROOM}", drum_key=38),
    "clap": Part(sampler.DRUM_KIT, -10, 0, f"highpass 300 {ROOM}", drum_key=39),
    "closed hat": Part(sampler.DRUM_KIT, -19, 0, "highpass 1000", drum_key=42),
    "open hat": Part(sampler.DRUM_KIT, -18, 0, "highpass 1000", drum_key=46),
    "low tom": Part(sampler.DRUM_KIT, -5, 0, f"highpass 60 {ROOM}", drum_key=45),
    "high tom": Part(sampler.DRUM_KIT, -6, 0, f"highpass 80 {ROOM}", drum_key=48),
    "crash": Part(sampler.DRUM_KIT, -12, 0, "highpass 500", drum_key=49),
    "tambourine": Part(sampler.DRUM_KIT, -20, -0.3, "highpass 1000", drum_key=54),
    "maracas": Part(sampler.DRUM_KIT, -21, -0.3, "highpass 1000", drum_key=70),
}


def chord_at(bars, step):
    """The bass key and the voicing's keys at a step of a section."""
    names = bars[step // BAR].split(",")
    root, voicing = score.CHORDS[names[step % BAR * len(names) // BAR]]
    return notation.midi_key(root), [notation.midi_key(name) for name in voicing.split()]


def section_notes(section):
    """Every (part, note) of a section, timed from its start."""
    bars = section.chords.split()
    for part, text in section.melodies.items():
        yield from ((part, note) for note in notation.melody(text))
    for step, length, sign in notation.strikes(section.bass, len(bars)):
        root, _ = chord_at(bars, step)
        yield "bass", Note(step, length, root + notation.BASS_INTERVALS[sign], notation.STRIKE_VELOCITIES["X"])
    for part, pattern in section.comping.items():
        for step, length, sign in notation.strikes(pattern, len(bars)):
            _, voicing = chord_at(bars, step)
            yield from ((part, Note(step, length, key, notation.STRIKE_VELOCITIES[sign])) for key in voicing)
    for part, pattern in section.drums.items():
        for step, length, sign in notation.strikes(pattern, len(bars)):
            yield part, Note(step, length, PARTS[part].drum_key, notation.STRIKE_VELOCITIES[sign])


def arrange():
    """Each part's notes through the whole form, and the form's length in steps."""
    notes = defaultdict(list)
    start = 0
    for section in score.FORM:
        for part, note in section_notes(section):
            notes[part].append(note._replace(start=start + note.start, velocity=round(note.velocity * section.force)))
        start += BAR * len(section.chords.split())
    return notes, start


def record(name, notes):
    part = PARTS[name]
    sound = audio.through_sox(sampler.play(part.instrument, notes, STEP_SECONDS), part.sox_chain)
    return audio.at_level(sound * np.sqrt([1 - part.pan, 1 + part.pan]), part.level, LEVEL_WINDOW)


def looped(sound, length):
    """What rings on past the end is heard at the start, as if the band went round again."""
    return np.pad(sound, ((0, -len(sound) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)


def render():
    notes, steps = arrange()
    length = audio.frames(steps * STEP_SECONDS)
    with ThreadPoolExecutor() as pool:
        loop = sum(looped(track, length) for track in pool.map(record, notes.keys(), notes.values()))
    return audio.limited(audio.at_level(loop, LEVEL, LEVEL_WINDOW), CEILING)
