#pragma once

#include "engine/Interface.h"

#include <string>

namespace engine {

struct EffectOptions {
    bool loop = false;
    float pitch = 1; ///< A factor of the playing speed.
    float pan = 0;   ///< From -1, left only, to 1, right only.
    float gain = 1;  ///< From 0 to 1.
};

/// One music track and any number of overlapping effects, named by their files in the package.
class Audio : public Interface {
public:
    /// Starts from the beginning, in place of any track that is playing or paused.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// False while paused.
    [[nodiscard]] virtual bool isMusicPlaying() const = 0;

    virtual void playEffect(const std::string& file, const EffectOptions& options) = 0;
    virtual void stopAllEffects() = 0;
};

} // namespace engine
