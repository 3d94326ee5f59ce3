/*
 * Keeps texture images in one process-wide map of shared pointers, so an image that a caller still
 * holds outlives Reset.
 */
#include "engine/render/TextureImages.h"

#include <map>

namespace engine {
namespace {

// std::less<> lets Find search with a string_view without building a string.
std::map<std::string, std::shared_ptr<const TextureImage>, std::less<>>& Images() {
    static std::map<std::string, std::shared_ptr<const TextureImage>, std::less<>> images;
    return images;
}

} // namespace

void TextureImages::Add(std::string key, std::shared_ptr<const TextureImage> image) {
    Images()[std::move(key)] = std::move(image);
}

std::shared_ptr<const TextureImage> TextureImages::Find(std::string_view key) {
    const auto it = Images().find(key);
    return it == Images().end() ? nullptr : it->second;
}

void TextureImages::Reset() {
    Images().clear();
}

} // namespace engine
