"""The sounds that no instrument makes: wood, bubbles, air and swallowing."""

import numpy as np

from . import audio, notation

# (frequency ratio, strength) of a hollow wooden block's modes.
WOOD_MODES = [(1, 1), (2.32, 0.4), (3.9, 0.18)]
# (start in seconds, note) of each swallow. The pitch rises as the bottle empties.
GULPS = [(0, "G3"), (0.68, "G3"), (1.33, "A3"), (2.02, "A3"), (2.68, "C4"), (3.37, "C4"), (4.1, "D4")]
TRICKLE_NOTES = ["G5", "A5", "C6", "D6", "E6", "G6"]
TRICKLE_BUBBLES = 70


def hertz(note):
    return 440 * 2 ** ((notation.midi_key(note) - 69) / 12)


def clock(seconds):
    return np.arange(audio.frames(seconds)) / audio.RATE


def knock(note, decay):
    """A mallet on wood. The higher modes die sooner."""
    time = clock(8 * decay)
    modes = (strength * np.sin(2 * np.pi * hertz(note) * ratio * time) * np.exp(-time * ratio / decay)
             for ratio, strength in WOOD_MODES)
    return audio.faded(audio.from_mono(sum(modes)), decay)


def bubble(note, decay, bend=-1):
    """A pop that slides on to its note from `bend` octaves away."""
    time = clock(7 * decay)
    pitch = hertz(note) * 2 ** (bend * np.exp(-2 * time / decay))
    phase = 2 * np.pi * np.cumsum(pitch) / audio.RATE
    tone = (np.sin(phase) + 0.2 * np.sin(2 * phase)) * time / decay * np.exp(-1.5 * time / decay)
    return audio.faded(audio.from_mono(tone), decay)


def air(seconds, centre):
    """A puff of noise round `centre` hertz, which swells quickly and dies slowly."""
    noise = np.random.RandomState(centre).standard_normal(audio.frames(seconds))
    band = audio.through_sox(audio.from_mono(noise), f"bandpass {centre} 1.2q lowpass {2 * centre}")
    return audio.faded(band, 0.75 * seconds, fade_in=0.25 * seconds)


def swish(seconds):
    """A card sliding by: puffs that overlap and rise."""
    centres = [900, 1400, 2100, 3000]
    return audio.mix([(index * seconds / 8, air(seconds * 5 / 8, centre) / np.sqrt(centre))
                      for index, centre in enumerate(centres)], seconds)


def gulp(note):
    """The throat closes with a falling thud, then opens with a rising glug."""
    throat = audio.mix([(0, 0.7 * bubble(note, 0.03, bend=1.2)), (0.1, bubble(note, 0.055, bend=-1.1))], 0.5)
    # Overtones with a mouth's resonances make it a voice, and carry it on a small speaker.
    rough = np.tanh(7 * throat + 0.4) - np.tanh(0.4)
    return audio.through_sox(rough, "highpass 110 equalizer 550 2q 8 equalizer 1100 3q 6 lowpass 1800")


def gulps(seconds):
    return audio.mix([(start, gulp(note)) for start, note in GULPS], seconds)


def trickle(seconds):
    """Small bubbles in the bottle."""
    chance = np.random.RandomState(1)
    return audio.mix([(chance.uniform(0, seconds - 0.1),
                       chance.uniform(0.2, 1) * bubble(chance.choice(TRICKLE_NOTES), chance.uniform(0.005, 0.012)))
                      for _ in range(TRICKLE_BUBBLES)], seconds)
