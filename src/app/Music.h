#pragma once

// The background music and its setting. Effects pay the setting no heed.

[[nodiscard]] bool IsMusicOn();

/// Stores the setting at once. The music itself is left as it is.
void StoreMusicOn(bool on);

/// Starts the looping track.
void PlayMusic();

/// Turns the setting round and pauses or plays the music to match.
void ToggleMusic();
