#pragma once

#include "engine/Log.h"
#include "engine/Observer.h"
#include "platform/FolderPackage.h"
#include "platform/Mixer.h"
#include "platform/SettingsFile.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace driver {

/// Something that the game did which can be seen from outside.
struct Event {
    int frame = 0;
    std::string kind;
    std::string what;
};

/// Writes down events in order. It is the engine's log and its observer.
class Recorder final : public engine::Log, public engine::Observer {
public:
    /// The frames begun so far.
    [[nodiscard]] int frame() const { return frame_; }
    void beginFrame() { ++frame_; }

    void record(std::string kind, std::string what) { events_.push_back({frame_, std::move(kind), std::move(what)}); }
    [[nodiscard]] std::vector<Event> takeEvents() { return std::exchange(events_, {}); }

private:
    void write(Level level, std::string_view tag, std::string_view line) override;
    void sceneEntered(const engine::Layer& layer) override;
    void texturesPurged() override { record("purge", ""); }

    int frame_ = 0;
    std::vector<Event> events_;
};

/// The real mixer, so that bad sounds are found, playing into nothing.
class RecordedAudio final : public platform::Mixer {
public:
    RecordedAudio(platform::AssetFolder& folder, Recorder& recorder);

    void playMusic(const std::string& file, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void playEffect(const std::string& file, const engine::EffectOptions& options) override;
    void stopAllEffects() override;

private:
    Recorder& recorder_;
};

class RecordedSettings final : public platform::SettingsFile {
public:
    RecordedSettings(const std::filesystem::path& path, Recorder& recorder)
        : SettingsFile(path, recorder), recorder_(recorder)
    {}

    void setBool(const std::string& key, bool value) override;
    void flush() override;

private:
    Recorder& recorder_;
};

class WatchedPackage final : public platform::FolderPackage {
public:
    using Watcher = std::function<void(platform::Image&)>;
    using FolderPackage::FolderPackage;

    engine::SharedTexture loadImage(const std::string& file) override;

    Watcher watcher;
};

/// The name of the layer's own class, such as Level_3.
[[nodiscard]] std::string className(const engine::Layer& layer);

} // namespace driver
