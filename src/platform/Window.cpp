/*
 * Opens the window, presents draw lists in it and converts touch locations to the picture's
 * points. The size in points never changes, while the frame follows the player's resizing. Drawing
 * and touches both go through fitInside(), so that a touch lands on what is seen there.
 */
#include "platform/Window.h"

#include "platform/WindowSize.h"

#include <stdexcept>

namespace platform {
namespace {

SDL_Window* createWindow(const std::string& title, engine::Size size, const engine::SurfaceAttributes& surface)
{
    // These only take effect for windows created afterwards, so they come before the loop.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencilBits);

    // Without OpenGL a plain window and the software renderer will do.
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        if (SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  static_cast<int>(size.width), static_cast<int>(size.height),
                                                  drawing | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI))
            return window;
    }
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
}

} // namespace

// The order of the fields matters: createWindow() reads the title and size, and the renderer needs
// the window. Destruction runs the other way, so the renderer goes before its window.
Window::Window(std::string title, engine::Size size, const engine::SurfaceAttributes& surface)
    : title_(std::move(title)), size_(size), window_(createWindow(title_, size, surface)), renderer_(*window_)
{}

// Removes the bars, turns y over and scales. With a size of 1136 by 640 in a frame of 2272 by
// 1400, the picture spans y 60 to 1340, so a touch at (1136, 60) becomes (568, 640), the middle of
// the top edge. Touches on the bars give points outside the picture.
engine::Vec2 Window::toWindowPoint(engine::Vec2 touchLocation) const
{
    const engine::Rect picture = fitInside(frameSize(), size_);
    const float pointsPerUnit = size_.width / picture.size().width;
    return engine::Vec2{touchLocation.x - picture.min.x, picture.max.y - touchLocation.y} * pointsPerUnit;
}

void Window::present(const engine::DrawList& list)
{
    renderer_.draw(list);
    renderer_.present();
    needsRedraw_ = false;
}

void Window::showStatistics(const std::string& text)
{
    SDL_SetWindowTitle(window_.get(), (text.empty() ? title_ : title_ + " (" + text + ")").c_str());
}

engine::Size Window::frameSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace platform
