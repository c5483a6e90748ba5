"""Shapes, measures and saves sounds. A sound is an array of (left, right) frames, with full scale at 1."""

import tempfile

import numpy as np

from picture import ASSETS, pipe

RATE = 44100
SOX_FORMAT = f"--type f32 --rate {RATE} --channels 2".split()


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def from_bytes(data):
    return np.frombuffer(data, np.float32).reshape(-1, 2).astype(float)


def to_bytes(sound):
    return sound.astype(np.float32).tobytes()


def from_mono(samples):
    return np.column_stack([samples, samples])


def through_sox(sound, chain):
    """Applies a chain of sox effects. Sox clips at full scale, so the sound goes through well below that."""
    scale = 0.25 / np.abs(sound).max()
    data = to_bytes(sound * scale)
    return from_bytes(pipe(["sox", "-R", *SOX_FORMAT, "-", *SOX_FORMAT, "-", *chain.split()], data)) / scale


def mix(placed, seconds):
    """Sums (start in seconds, sound) pairs, and cuts off whatever lasts longer than the given time."""
    total = np.zeros((frames(seconds), 2))
    for start, sound in placed:
        room = total[frames(start):][:len(sound)]
        room += sound[:len(room)]
    return total


def at_level(sound, decibels, window=0.1):
    """Sets the RMS of the loudest stretch of `window` seconds, which follows the ear better than the peak does."""
    width = frames(window)
    energy = np.cumsum(np.pad((sound ** 2).mean(axis=1), width))
    return sound * gain(decibels) / np.sqrt((energy[width:] - energy[:-width]).max() / width)


def trimmed(sound):
    """Drops the silence at both ends."""
    size = np.abs(sound).max(axis=1)
    audible = np.flatnonzero(size > size.max() * gain(-46))
    return sound[audible[0]:audible[-1] + 1]


def faded(sound, fade_out, fade_in=0.001):
    """Brings both ends to zero, so that neither clicks."""
    frame = np.arange(len(sound))
    ramp = np.minimum(frame / frames(fade_in), frame[::-1] / frames(fade_out)).clip(max=1)
    return sound * np.sin(ramp * np.pi / 2)[:, None] ** 2


def limited(sound, ceiling):
    """Ducks smoothly round every peak above `ceiling` dBFS. It looks across the ends, so a loop stays seamless."""
    reach = frames(0.005)
    allowed = gain(ceiling) / np.abs(sound).max(axis=1).clip(min=gain(ceiling))
    held = np.lib.stride_tricks.sliding_window_view(np.pad(allowed, 2 * reach, "wrap"), 2 * reach + 1).min(axis=1)
    bell = np.hanning(2 * reach + 1)
    return sound * np.convolve(held, bell / bell.sum(), "valid")[:, None]


def load(path):
    return from_bytes(pipe(["sox", str(path), *SOX_FORMAT, "-"], b""))


def save(sound, name, kbps):
    """Lame must write the file itself: in a pipe it cannot fill in the header that lets a player drop the padding."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        pipe(["sox", "--no-dither", *SOX_FORMAT, "-", "--bits", "16", source.name], to_bytes(sound))
        pipe(["lame", "--quiet", "-q", "2", "-b", str(kbps), source.name, str(ASSETS / name)], b"")
