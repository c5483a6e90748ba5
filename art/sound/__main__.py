"""Builds the music, the effects and the spoken cues."""

from . import audio, effects, music, voice

MUSIC_KBPS = 160
EFFECT_KBPS = 128

audio.save(music.render(), "MainSound.mp3", MUSIC_KBPS)
for name, effect in effects.EFFECTS.items():
    audio.save(effects.render(effect), name, EFFECT_KBPS)
for name, cue in voice.CUES.items():
    audio.save(voice.render(cue), name, EFFECT_KBPS)
