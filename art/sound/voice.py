"""The coach's three words of praise. The synthesiser reads them flatly, so each gets a rhythm and a tune of ours."""

import tempfile
from pathlib import Path
from typing import NamedTuple

from picture import pipe

from . import audio

LEVEL = -17
CEILING = -9.5
# Thins the voice's boom, and evens it out so that its consonants carry over the music.
POLISH = ("highpass 150 equalizer 300 1q -4 equalizer 3000 0.8q 4 compand 0.002,0.04 -75,-75,-50,-40,-20,-22,0,-14 "
          "0 -30 0.003 pad 0 0.2 reverb 20 60 40 80 5 -10")


class Phone(NamedTuple):
    name: str
    seconds: float
    hertz: int = 0  # The pitch at its middle, for those that shape the tune.


class Cue(NamedTuple):
    word: str
    phones: list  # One for each that `flite -ps` prints for the word.


# Delight leaps up on a long stressed vowel and falls from there. A word's first consonant is quiet, so it is short.
CUES = {
    "perfect.mp3": Cue("Perfect!", [
        Phone("p", 0.05, 245), Phone("er", 0.13, 305), Phone("f", 0.11, 290), Phone("ax", 0.12, 200),
        Phone("k", 0.09, 165), Phone("t", 0.08),
    ]),
    "Excellent.mp3": Cue("Excellent!", [
        Phone("eh", 0.15, 290), Phone("k", 0.07, 315), Phone("s", 0.1), Phone("ax", 0.05, 245), Phone("l", 0.08),
        Phone("ax", 0.07, 195), Phone("n", 0.07, 170), Phone("t", 0.08),
    ]),
    "fantastic.mp3": Cue("Fantastic!", [
        Phone("f", 0.07), Phone("ae", 0.09, 220), Phone("n", 0.08, 210), Phone("t", 0.07, 240), Phone("ae", 0.2, 305),
        Phone("s", 0.1, 280), Phone("t", 0.07), Phone("ih", 0.1, 190), Phone("k", 0.11, 165),
    ]),
}


def read_aloud(word, path):
    """Writes the plain reading, and returns the times at which its phones begin and end."""
    segments = pipe(["flite", "-voice", "slt", "-psdur", "-t", word, "-o", str(path)], b"").decode().split()
    return [float(segment.split(":")[1]) for segment in segments[:-1]]


def delivery_script(phones, boundaries):
    """A Praat script that turns plain.wav into lively.wav."""
    paces, pitches = [], []
    for phone, start, end in zip(phones, boundaries[:-1], boundaries[1:], strict=True):
        paces += [f"Add point: {time}, {phone.seconds / (end - start)}" for time in (start + 0.001, end - 0.001)]
        if phone.hertz:
            pitches.append(f"Add point: {(start + end) / 2}, {phone.hertz}")
    return "\n".join([
        "random_initializeWithSeedUnsafelyButPredictably: 1",
        'Read from file: "plain.wav"',
        f'Extract part: {boundaries[0]}, {boundaries[-1] + 0.05}, "rectangular", 1, "yes"',
        "voice = To Manipulation: 0.01, 120, 300",
        "Extract duration tier", *paces, "plusObject: voice", "Replace duration tier",
        f'Create PitchTier: "tune", 0, {boundaries[-1]}', *pitches, "plusObject: voice", "Replace pitch tier",
        "selectObject: voice",
        "Get resynthesis (overlap-add)",
        "Scale peak: 0.5",
        'Save as WAV file: "lively.wav"',
    ])


def render(cue):
    with tempfile.TemporaryDirectory() as folder:
        script = Path(folder, "delivery.praat")
        script.write_text(delivery_script(cue.phones, read_aloud(cue.word, Path(folder, "plain.wav"))))
        pipe(["praat_nogui", "--no-pref-files", "--run", str(script)], b"")
        speech = audio.load(Path(folder, "lively.wav"))
    sound = audio.faded(audio.trimmed(audio.through_sox(speech, POLISH)), 0.05, fade_in=0.004)
    return audio.limited(audio.at_level(sound, LEVEL), CEILING)
