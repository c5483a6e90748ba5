#pragma once

#include "engine/Observer.h"
#include "engine/Package.h"

#include <string>
#include <unordered_map>

namespace engine {

class TextureCache {
public:
    TextureCache(Package& package, Observer* observer) : package_(package), observer_(observer) {}

    /// Reads the file only on its first use since the last purge.
    [[nodiscard]] SharedTexture image(const std::string& file);
    /// Forgets every image. Those in use live on with their users.
    void purge();

private:
    Package& package_;
    Observer* observer_;
    std::unordered_map<std::string, SharedTexture> images_;
};

} // namespace engine
