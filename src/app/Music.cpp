#include "app/Music.h"

#include "engine/Engine.h"

namespace {

constexpr const char* musicSetting = "SoundOn";

} // namespace

bool IsMusicOn()
{
    return engine::settings().getBool(musicSetting);
}

void StoreMusicOn(bool on)
{
    engine::settings().setBool(musicSetting, on);
    engine::settings().flush();
}

void PlayMusic()
{
    engine::audio().playMusic("MainSound.mp3", true);
}

void ToggleMusic()
{
    StoreMusicOn(!IsMusicOn());
    if (!IsMusicOn()) {
        engine::audio().pauseMusic();
        return;
    }
    PlayMusic();
    // Some players take a request for the track that they have paused as already met.
    if (!engine::audio().isMusicPlaying())
        engine::audio().resumeMusic();
}
