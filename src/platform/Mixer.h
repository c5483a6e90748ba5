#pragma once

#include "engine/Audio.h"
#include "engine/Log.h"
#include "platform/AssetFolder.h"
#include "platform/Sdl.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>

namespace platform {

/// Plays through the default audio device, which is opened at the first sound. Without one it warns once and is silent.
class Mixer : public engine::Audio {
public:
    Mixer(AssetFolder& folder, engine::Log& log) : folder_(folder), log_(log) {}
    ~Mixer() override;

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    [[nodiscard]] bool isMusicPlaying() const override;

    void playEffect(const std::string& file, const engine::EffectOptions& options) override;
    void stopAllEffects() override;

private:
    using Samples = Owned<Mix_Chunk, Mix_FreeChunk>;

    bool openDevice();
    Mix_Chunk* samplesOf(const std::string& file, float pitch);

    AssetFolder& folder_;
    engine::Log& log_;
    std::optional<Subsystem> subsystem_;
    bool deviceOpen_ = false;

    std::string musicBytes_; ///< The track is decoded from these as it plays.
    Owned<Mix_Music, Mix_FreeMusic> music_;
    /// By file and pitch. Null for a bad file, which is not tried again.
    std::map<std::pair<std::string, float>, Samples> effects_;
};

} // namespace platform
