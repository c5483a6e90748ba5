#include "platform/Typeface.h"

#include "platform/AssetFolder.h"

namespace platform {
namespace {

// Letters are set at twice their size, so that they stay sharp in a large window.
constexpr int pixelsPerPoint = 2;

} // namespace

Typeface::Typeface(std::string bytes) : bytes_(std::move(bytes))
{
    if (TTF_Init() != 0)
        throw BadFile(TTF_GetError());
    font_ = TTF_OpenFontRW(streamOf(bytes_), SDL_TRUE, size_ * pixelsPerPoint);
    if (!font_) {
        TTF_Quit();
        throw BadFile("it is not a whole font");
    }
}

Typeface::~Typeface()
{
    TTF_CloseFont(font_);
    TTF_Quit();
}

std::shared_ptr<Image> Typeface::render(const std::string& text, int size)
{
    // Changing the size throws away the glyphs drawn so far.
    if (size != size_ && TTF_SetFontSize(font_, size * pixelsPerPoint) != 0)
        return nullptr;
    size_ = size;

    Surface letters(TTF_RenderUTF8_Blended(font_, text.c_str(), {255, 255, 255, 255}));
    return letters ? Image::of(text, std::move(letters), pixelsPerPoint) : nullptr;
}

} // namespace platform
