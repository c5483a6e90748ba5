#pragma once

#include "engine/Texture.h"
#include "platform/Sdl.h"

namespace platform {

/// A texture that stays in main memory until it is first drawn, so the game can run with no renderer at all.
class Image final : public engine::Texture {
public:
    /// A chequered square that nobody could take for the real thing.
    [[nodiscard]] static std::shared_ptr<Image> placeholder(const std::string& name);
    [[nodiscard]] static std::shared_ptr<Image> of(std::string name, Surface pixels, float pixelsPerPoint = 1);

    Image(std::string name, Surface pixels, float pixelsPerPoint, const SDL_Rect& ink);

    /// Uploads the pixels on the first call. The renderer is always the same one, and outlives the image.
    void uploadTo(SDL_Renderer& renderer);
    /// Null until it has been uploaded.
    [[nodiscard]] SDL_Texture* sdl() const { return texture_.get(); }
    /// Whether the upload's colours are multiplied by their alpha, as a tint must then be too.
    [[nodiscard]] bool isPremultiplied() const { return premultiplied_; }

private:
    Surface pixels_;
    SDL_Rect ink_;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    bool premultiplied_ = false;
};

} // namespace platform
