/*
 * Turns what the game does into events, each stamped with the frame count at that moment and kept
 * in call order until takeEvents() empties the list. The audio and settings overrides record a
 * call first and then pass it to the real base method, so a call that throws below is still on
 * record. The image package adds no event; it shows the loaded image to a watcher instead.
 */
#include "driver/Recorder.h"

#include "engine/Layer.h"

#include <cxxabi.h>
#include <typeinfo>

namespace driver {

void Recorder::write(Level level, std::string_view /*tag*/, std::string_view line)
{
    // The tag is dropped, and a level other than Debug becomes "error", so a level added later is
    // reported as an error until it gets its own kind here.
    record(level == Level::Debug ? "log" : "error", std::string(line));
}

void Recorder::sceneEntered(const engine::Layer& layer)
{
    record("scene", className(layer));
}

RecordedAudio::RecordedAudio(platform::AssetFolder& folder, Recorder& recorder)
    : Mixer(folder, recorder), recorder_(recorder)
{
    // The override priority beats an SDL_AUDIODRIVER environment variable, which a plain
    // SDL_SetHint would not. SDL reads the hint when its audio starts, so it counts only for audio
    // started after this line.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

void RecordedAudio::playMusic(const std::string& file, bool loop)
{
    recorder_.record("music", "play " + file);
    Mixer::playMusic(file, loop);
}

void RecordedAudio::pauseMusic()
{
    recorder_.record("music", "pause");
    Mixer::pauseMusic();
}

void RecordedAudio::resumeMusic()
{
    recorder_.record("music", "resume");
    Mixer::resumeMusic();
}

void RecordedAudio::playEffect(const std::string& file, const engine::EffectOptions& options)
{
    recorder_.record("effect", file);
    Mixer::playEffect(file, options);
}

void RecordedAudio::stopAllEffects()
{
    recorder_.record("effect", "stop all");
    Mixer::stopAllEffects();
}

void RecordedSettings::setBool(const std::string& key, bool value)
{
    recorder_.record("settings", key + (value ? "=true" : "=false"));
    SettingsFile::setBool(key, value);
}

void RecordedSettings::flush()
{
    recorder_.record("settings", "flush");
    SettingsFile::flush();
}

engine::SharedTexture WatchedPackage::loadImage(const std::string& file)
{
    engine::SharedTexture image = FolderPackage::loadImage(file);
    // An empty std::function throws when called, so a package without a watcher has to skip the
    // call.
    if (watcher)
        watcher(static_cast<platform::Image&>(*image));
    return image;
}

std::string className(const engine::Layer& layer)
{
    const char* mangled = typeid(layer).name();
    // __cxa_demangle allocates with malloc, hence std::free. It gives null on failure, and then
    // the raw name is returned: "7Level_3" normally becomes "Level_3".
    const platform::Owned<char, std::free> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr));
    return name ? name.get() : mangled;
}

} // namespace driver
