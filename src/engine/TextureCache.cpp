/*
 * Hands out shared textures by file name and loads those it does not hold.
 */
#include "engine/TextureCache.h"

namespace engine {

SharedTexture TextureCache::image(const std::string& file)
{
    // This refers to the map's own entry, so the assignment below fills the cache.
    SharedTexture& texture = images_[file];
    if (!texture)
        texture = package_.loadImage(file);
    return texture;
}

void TextureCache::purge()
{
    images_.clear();
    if (observer_)
        observer_->texturesPurged();
}

} // namespace engine
