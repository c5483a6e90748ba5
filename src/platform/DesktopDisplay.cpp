#include "platform/DesktopDisplay.h"

#include "platform/MutedStandardError.h"

#include <stdexcept>

namespace platform {

Window& DesktopDisplay::openView(const std::string& title, const engine::SurfaceAttributes& surface)
{
    if (screen_ == Screen::InMemory)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else // Left to itself SDL would settle for a screen in memory, and the player would wait for a window in vain.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // Tinted quads need no shaders, and compiling SDL's set of them takes several megabytes for good.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const MutedStandardError muted;
    if (!video_.emplace(SDL_INIT_VIDEO).isStarted())
        throw std::runtime_error("there is no display to open a window on");
    return window_.emplace(title, windowSize_, surface);
}

} // namespace platform
