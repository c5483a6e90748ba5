/*
 * Runs the engine with no visible window: the view, package, audio, settings and host stand in for
 * a device, and one recorder gathers events. launch() comes first, and then step() and touch()
 * drive the runner. Only renderer() and shot() need a window, which is held in memory.
 */
#include "driver/Driver.h"

namespace driver {

// Members are built in the order the header declares them. engine_ comes last because it is handed
// the others. host_ serves as the VM only if the option is unset: one that is set to null is
// passed on as null.
Driver::Driver(const Options& options)
    : view_(options.size), camera_(options.size, platform::DesktopDisplay::Screen::InMemory),
      folder_(options.assets, recorder_), settings_(options.settings, recorder_),
      engine_({view_, package_, audio_, settings_, recorder_, options.javaVm.value_or(&host_), &recorder_})
{
    folder_.requireFolder();
}

bool Driver::launch()
{
    engine::startUp(&host_);
    return engine_.launch();
}

void Driver::step(int frames, engine::Seconds each)
{
    for (int count = 0; count < frames; ++count) {
        recorder_.beginFrame();
        engine_.runner().advance(each);
    }
}

void Driver::touch(engine::TouchPhase phase, const std::vector<engine::Vec2>& windowPoints)
{
    std::vector<engine::Touch> touches;
    touches.reserve(windowPoints.size());
    for (const engine::Vec2 point : windowPoints)
        touches.push_back({point});
    engine_.runner().touch(phase, touches);
}

void Driver::tap(engine::Vec2 windowPoint)
{
    touch(engine::TouchPhase::Began, {windowPoint});
    touch(engine::TouchPhase::Ended, {windowPoint});
}

engine::Layer* Driver::layer()
{
    const engine::Scene* scene = engine_.runner().runningScene();
    return scene ? &scene->layer() : nullptr;
}

std::string Driver::scene()
{
    return layer() ? className(*layer()) : "";
}

platform::Renderer& Driver::renderer()
{
    // Opened once and then kept, with the title and surface that view_ was given.
    if (!camera_.window())
        camera_.openView(view_.title, view_.surface);
    return camera_.window()->renderer();
}

platform::Surface Driver::shot()
{
    renderer().draw(engine_.runner().picture());
    return renderer().readPixels();
}

} // namespace driver
