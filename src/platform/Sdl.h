#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace platform {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns a C library's object, which `release` frees.
template <class Resource, auto release>
using Owned = std::unique_ptr<Resource, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// A stream over bytes that outlive it, for a loader that closes it.
[[nodiscard]] inline SDL_RWops* streamOf(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// One of SDL's subsystems, started for as long as this lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem()
    {
        if (started_)
            SDL_QuitSubSystem(flag_);
    }

    [[nodiscard]] bool isStarted() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

} // namespace platform
