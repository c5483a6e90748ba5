/*
 * Draws a texture at its own size, and mirrors it by the texture coordinates alone.
 */
#include "engine/Sprite.h"

#include "engine/Engine.h"

namespace engine {

void Sprite::setImage(const std::string& image)
{
    texture_ = textures().image(image);
}

void Sprite::drawSelf(DrawList& list, const Transform& toWindow, float opacity) const
{
    Rect source = wholeTexture;
    // With its edges swapped the source runs from 1 to 0, while the target rectangle stays as it
    // was.
    if (flippedX_)
        std::swap(source.min.x, source.max.x);
    if (flippedY_)
        std::swap(source.min.y, source.max.y);
    list.add(texture_, source, Rect::of(size()), toWindow, Colour{}.faded(opacity));
}

} // namespace engine
