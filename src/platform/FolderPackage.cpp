/*
 * Turns the package's files into textures and particle definitions by way of the asset folder,
 * which reports a bad file and gives back an empty value. An image then becomes a placeholder,
 * while text and particles stay empty.
 */
#include "platform/FolderPackage.h"

#include "platform/ImageFile.h"
#include "platform/ParticleFile.h"

namespace platform {

engine::SharedTexture FolderPackage::loadImage(const std::string& file)
{
    Surface pixels = folder_.load(file, decodeImageFile);
    return pixels ? Image::of(file, std::move(pixels)) : Image::placeholder(file);
}

engine::SharedTexture FolderPackage::renderText(const engine::Font& font, const std::string& text)
{
    // Typefaces are kept by file without the size, which goes to render, so one font file serves
    // text of different sizes.
    const auto [entry, isNew] = typefaces_.try_emplace(font.file);
    auto& typeface = entry->second;
    if (isNew)
        typeface =
            folder_.load(font.file, [](std::string bytes) { return std::make_unique<Typeface>(std::move(bytes)); });
    if (!typeface || text.empty())
        return nullptr;

    auto letters = typeface->render(text, font.size);
    if (!letters)
        folder_.report(font.file, "its letters are damaged");
    return letters;
}

std::optional<engine::ParticleDefinition> FolderPackage::loadParticles(const std::string& file)
{
    return folder_.load(file, [](const std::string& bytes) { return std::optional(parseParticleFile(bytes)); });
}

} // namespace platform
