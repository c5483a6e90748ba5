#pragma once

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Package.h"
#include "engine/SceneRunner.h"
#include "engine/Settings.h"
#include "engine/TextureCache.h"

#include <random>

namespace engine {

/// What a platform lends to the engine. All of it outlives the engine.
struct Services {
    Display& display;
    Package& package;
    Audio& audio;
    Settings& settings;
    Log& log;
    JavaVM_* javaVm = nullptr;
    Observer* observer = nullptr;
};

/// All of the engine's state. There is one at a time, made by the library's entry or by a test.
class Engine {
public:
    explicit Engine(const Services& services);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    [[nodiscard]] static Engine& current();

    [[nodiscard]] const Services& services() const { return services_; }
    [[nodiscard]] SceneRunner& runner() { return runner_; }
    [[nodiscard]] TextureCache& textures() { return textures_; }
    /// The same series in every run.
    [[nodiscard]] std::size_t random() { return random_(); }

    void setApplication(std::unique_ptr<Application> application) { application_ = std::move(application); }
    [[nodiscard]] Application& application() const { return *application_; }
    /// Launches the application. False, with an error logged, if that leaves nothing to show.
    [[nodiscard]] bool launch();

private:
    Services services_;
    TextureCache textures_;
    SceneRunner runner_;
    std::minstd_rand random_;
    std::unique_ptr<Application> application_;
};

// The current engine's parts, for short.
[[nodiscard]] SceneRunner& runner();
[[nodiscard]] TextureCache& textures();
[[nodiscard]] Package& package();
[[nodiscard]] Audio& audio();
[[nodiscard]] Settings& settings();
[[nodiscard]] Log& logger();
/// Null where no Java host has loaded the game.
[[nodiscard]] JavaVM_* javaVm();

} // namespace engine
