#pragma once

#include "driver/Recorder.h"
#include "driver/StandInHost.h"
#include "engine/Engine.h"
#include "platform/DesktopDisplay.h"
#include "platform/WindowSize.h"

namespace driver {

inline constexpr engine::Seconds frameTime{1.0 / 60};

struct Options {
    engine::Size size = platform::defaultWindowSize;
    std::filesystem::path assets = TESSALOO_ASSETS;
    /// Empty for settings that last only for the run.
    std::filesystem::path settings{};
    /// A real VM, or null for none, in place of the stand-in.
    std::optional<JavaVM*> javaVm{};
};

/// A view that nobody watches. Its touch locations are window points already.
class UnseenView final : public engine::Display, public engine::View {
public:
    explicit UnseenView(engine::Size size) : size_(size) {}

    View& openView(const std::string& openedTitle, const engine::SurfaceAttributes& openedSurface) override
    {
        title = openedTitle;
        surface = openedSurface;
        return *this;
    }
    [[nodiscard]] engine::Size size() const override { return size_; }
    [[nodiscard]] engine::Vec2 toWindowPoint(engine::Vec2 touchLocation) const override { return touchLocation; }
    [[nodiscard]] bool needsRedraw() const override { return false; }
    void present(const engine::DrawList& /*list*/) override { ++picturesPresented; }
    void showStatistics(const std::string& text) override { statistics = text; }

    std::string title;
    engine::SurfaceAttributes surface;
    std::string statistics;
    int picturesPresented = 0;

private:
    engine::Size size_;
};

/// The real engine and package with no display, audio device or Java VM, run one exact frame at a time.
class Driver {
public:
    /// Throws if there is no assets folder.
    explicit Driver(const Options& options = {});

    /// Loads and launches the game as its host would. False if it has no first scene.
    bool launch();

    void step(int frames = 1, engine::Seconds each = frameTime);
    void touch(engine::TouchPhase phase, const std::vector<engine::Vec2>& windowPoints);
    void tap(engine::Vec2 windowPoint);
    void background() { engine_.application().enterBackground(); }
    void foreground() { engine_.application().enterForeground(); }

    [[nodiscard]] int frame() const { return recorder_.frame(); }
    /// All that has happened since the last call.
    std::vector<Event> takeEvents() { return recorder_.takeEvents(); }
    /// The running scene's layer and its class name: null and empty before the first frame.
    [[nodiscard]] engine::Layer* layer();
    [[nodiscard]] std::string scene();
    [[nodiscard]] const UnseenView& view() const { return view_; }
    /// Has `watcher` called with every image that is read from its file.
    void watchImages(WatchedPackage::Watcher watcher) { package_.watcher = std::move(watcher); }

    /// The renderer that the game's window uses, drawing into memory. It is started at the first call.
    [[nodiscard]] platform::Renderer& renderer();
    /// What the window would show.
    [[nodiscard]] platform::Surface shot();

private:
    Recorder recorder_;
    UnseenView view_;
    platform::DesktopDisplay camera_;
    platform::AssetFolder folder_;
    WatchedPackage package_{folder_};
    RecordedAudio audio_{folder_, recorder_};
    RecordedSettings settings_;
    StandInHost host_{recorder_};
    engine::Engine engine_;
};

} // namespace driver
