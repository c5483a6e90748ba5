"""The twelve effects. Their notes come from C major's pentatonic scale, which suits every bar of the tune."""

from functools import partial
from typing import Callable, NamedTuple

from . import audio, foley, notation, sampler
from .sampler import CELESTA, MARIMBA, MUSIC_BOX, VIBRAPHONE

STEP_SECONDS = 0.04
# Leaves room for the music and the other effects that the game may play at the same moment.
CEILING = -8
DRY = "highpass 100"
ROOM = "highpass 100 reverb 30 60 40 80 0 -8"
SHIMMER = "highpass 150 reverb 55 30 70 100 5 -4"


class Layer(NamedTuple):
    make: Callable
    level: float  # dB beside the effect's other layers.
    start: float = 0


class Effect(NamedTuple):
    seconds: float
    level: float  # dBFS, of the loudest tenth of a second.
    sox_chain: str
    layers: list


def notes(instrument, melody):
    return lambda: audio.trimmed(sampler.play(instrument, notation.melody(melody), STEP_SECONDS))


EFFECTS = {
    # The exercise tap is heard hundreds of times: round, short and the quietest of all.
    "popup_show.mp3": Effect(0.16, -21, DRY, [
        Layer(partial(foley.bubble, "G5", 0.016, bend=-0.5), 0),
        Layer(notes(MARIMBA, "G4:2"), -3),
    ]),
    "particle.mp3": Effect(0.85, -21, SHIMMER, [
        Layer(notes(CELESTA, "G5:1 C6:1 E6:1 G6:1 C7:6"), 0),
        Layer(notes(MUSIC_BOX, "E6:2 G6:2 C7:4"), -5, start=0.08),
    ]),
    "ClockSound.mp3": Effect(0.12, -22, ROOM, [
        Layer(partial(foley.knock, "D6", 0.018), 0),
        Layer(partial(foley.knock, "G5", 0.024), -4),
    ]),
    # Open fifths are neither glad nor sad: the popup also appears when time is up.
    "Select_Item.mp3": Effect(0.55, -19, ROOM, [
        Layer(notes(VIBRAPHONE, "G4+D5:3 D5+G5:8"), 0),
        Layer(partial(foley.bubble, "G4", 0.03), -4),
    ]),
    "object_tap.mp3": Effect(1.5, -16, SHIMMER, [
        Layer(notes(MARIMBA, "C4+G4:2 C5:2 E5:2 C5+G5:5 C5+E5:2 D5+G5:3 C4+E5+G5+C6:14"), 0),
        Layer(notes(MUSIC_BOX, "G5:2 C6:2 E6:2 G6:5 E6:2 G6:3 C7:14"), -4),
        Layer(notes(VIBRAPHONE, "C4+G4+C5+E5:18"), -3, start=16 * STEP_SECONDS),
    ]),
    "WaterDrink.mp3": Effect(4.8, -17, ROOM, [
        Layer(partial(foley.gulps, 4.8), 0),
        Layer(partial(foley.trickle, 4.7), -13),
    ]),
    "Button_Effect.mp3": Effect(0.18, -18, ROOM, [
        Layer(partial(foley.bubble, "C6", 0.022), 0),
        Layer(partial(foley.knock, "C5", 0.025), -7),
    ]),
    "ClickOnButton.mp3": Effect(0.08, -24, DRY, [
        Layer(partial(foley.knock, "G6", 0.008), 0),
        Layer(partial(foley.knock, "C6", 0.012), -1, start=0.022),
    ]),
    "test10.mp3": Effect(0.5, -17, ROOM, [
        Layer(notes(MARIMBA, "C5:2 E5+G5:2 C6:6"), 0),
        Layer(notes(CELESTA, "C6:6"), -6, start=4 * STEP_SECONDS),
    ]),
    "next.mp3": Effect(0.32, -22, ROOM, [
        Layer(partial(foley.swish, 0.3), 0),
        Layer(partial(foley.knock, "A5", 0.02), -8),
    ]),
    "BtnSound.mp3": Effect(0.32, -17, ROOM, [
        Layer(notes(MARIMBA, "G4+G5:2 C5+C6:4"), 0),
        Layer(partial(foley.knock, "G5", 0.012), -10),
    ]),
    "PlayButton.mp3": Effect(0.24, -18, ROOM, [
        Layer(partial(foley.bubble, "E5", 0.018), 0),
        Layer(notes(MARIMBA, "A5:3"), -2, start=0.05),
    ]),
}


def render(effect):
    layers = [(layer.start, audio.at_level(layer.make(), layer.level)) for layer in effect.layers]
    sound = audio.through_sox(audio.mix(layers, effect.seconds), effect.sox_chain)
    # A long sound fades for at most half a second, so that it keeps its ending.
    sound = audio.faded(sound, min(effect.seconds / 2, 0.5))
    return audio.limited(audio.at_level(sound, effect.level), CEILING)
