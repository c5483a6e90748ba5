/*
 * Keeps a pointer to the one engine, through which the free functions reach its parts, so they
 * work only while an engine is registered. The constructor sets it after the members are built, so
 * their constructors can't use it. An application has to be set before launch() is called.
 */
#include "engine/Engine.h"

#include <cassert>

namespace engine {
namespace {

Engine* currentEngine = nullptr;

} // namespace

Engine::Engine(const Services& services)
    : services_(services), textures_(services.package, services.observer), runner_(services.display, services.observer)
{
    assert(!currentEngine);
    currentEngine = this;
}

Engine::~Engine()
{
    // The members are destroyed after this, so their destructors can't reach the engine through
    // current().
    currentEngine = nullptr;
}

Engine& Engine::current()
{
    assert(currentEngine);
    return *currentEngine;
}

bool Engine::launch()
{
    application_->chooseSurface();
    if (application_->launch() && runner_.isSwitchPending())
        return true;
    services_.log.error("the game has no first scene to show");
    return false;
}

SceneRunner& runner()
{
    return Engine::current().runner();
}

TextureCache& textures()
{
    return Engine::current().textures();
}

Package& package()
{
    return Engine::current().services().package;
}

Audio& audio()
{
    return Engine::current().services().audio;
}

Settings& settings()
{
    return Engine::current().services().settings;
}

Log& logger()
{
    return Engine::current().services().log;
}

JavaVM_* javaVm()
{
    return Engine::current().services().javaVm;
}

} // namespace engine
