"""Plays notes on the sampled instruments of the sound font."""

import tempfile
from pathlib import Path
from typing import NamedTuple

import mido

from picture import pipe

from . import audio

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
RING_SECONDS = 3
TICKS_PER_STEP = 24
# Letting go just early keeps the end of a note from silencing its own repeat.
RELEASE_TICKS = 3
DRUM_CHANNEL = 9


class Instrument(NamedTuple):
    program: int
    channel: int = 0


PIANO = Instrument(1)
ELECTRIC_PIANO = Instrument(4)
CELESTA = Instrument(8)
MUSIC_BOX = Instrument(10)
VIBRAPHONE = Instrument(11)
MARIMBA = Instrument(12)
GUITAR = Instrument(27)
BASS = Instrument(33)
STRINGS = Instrument(50)
BRASS = Instrument(61)
SQUARE_LEAD = Instrument(80)
DRUM_KIT = Instrument(0, DRUM_CHANNEL)


def midi_file(instrument, notes, step_seconds):
    events = []
    for start, length, key, velocity in notes:
        events.append((start * TICKS_PER_STEP, key, velocity))
        events.append(((start + length) * TICKS_PER_STEP - RELEASE_TICKS, key, 0))

    track = mido.MidiTrack([
        mido.MetaMessage("set_tempo", tempo=round(4 * step_seconds * 1e6)),
        mido.Message("program_change", channel=instrument.channel, program=instrument.program),
    ])
    now = 0
    for tick, key, velocity in sorted(events):
        track.append(mido.Message("note_on", channel=instrument.channel, note=key, velocity=velocity, time=tick - now))
        now = tick
    track.append(mido.MetaMessage("end_of_track", time=round(RING_SECONDS / step_seconds * TICKS_PER_STEP)))
    return mido.MidiFile(ticks_per_beat=4 * TICKS_PER_STEP, tracks=[track])


def play(instrument, notes, step_seconds):
    """The dry sound, with time for the last note to ring out."""
    with tempfile.TemporaryDirectory() as folder:
        source, result = Path(folder, "notes.mid"), Path(folder, "sound.raw")
        midi_file(instrument, notes, step_seconds).save(source)
        pipe(["fluidsynth", "--quiet", "--no-shell", "--no-midi-in", "--reverb=0", "--chorus=0",
              "-o", "synth.dynamic-sample-loading=1", f"--sample-rate={audio.RATE}", "--audio-file-type=raw",
              "--audio-file-format=float", f"--fast-render={result}", SOUND_FONT, str(source)], b"")
        return audio.from_bytes(result.read_bytes())
