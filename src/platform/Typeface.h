#pragma once

#include "platform/Image.h"

#include <SDL_ttf.h>

namespace platform {

/// A font file, ready to set text in any size.
class Typeface {
public:
    /// Throws BadFile.
    explicit Typeface(std::string bytes);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// White letters; null if they cannot be set.
    [[nodiscard]] std::shared_ptr<Image> render(const std::string& text, int size);

private:
    std::string bytes_; ///< The font reads from these for as long as it is open.
    TTF_Font* font_ = nullptr;
    int size_ = 1;
};

} // namespace platform
