#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pixels that come with content rather than as a picture file of their own: the images inside model
// files. A material texture names one by its key ("models/Hero.glb#image0"); the window backend looks
// here before it looks for a PNG file. Cleared with a fresh engine.
struct TextureImage {
    int width = 0;
    int height = 0;
    // RGBA, rows from the top.
    std::vector<std::uint8_t> rgba;
};

class TextureImages {
public:
    static void Add(std::string key, std::shared_ptr<const TextureImage> image);
    // nullptr when no image has that key.
    static std::shared_ptr<const TextureImage> Find(std::string_view key);
    static void Reset();
};

} // namespace engine
