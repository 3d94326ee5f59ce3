#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>

// Texture dimensions: a fixed square size, the whole screen (followed as it changes), or a custom
// width and height.
class TextureSize {
public:
    enum class TextureSizeOption : std::int32_t {
        Texture128x128 = 128,
        Texture256x256 = 256,
        Texture512x512 = 512,
        Texture1024x1024 = 1024,
        Texture2048x2048 = 2048,
        Texture4096x4096 = 4096,
        TextureFullscreen = -1,
        CustomSize = 0,
    };

    // Content reads into a zero custom size.
    TextureSize() = default;
    TextureSize(std::int32_t width, std::int32_t height);
    // Throws ArgumentError for CustomSize: a custom size needs its width and height.
    explicit TextureSize(TextureSizeOption sizeOption);

    std::int32_t width() const;
    std::int32_t height() const;
    engine::Vector2Int sizeAsVector2() const { return {width(), height()}; }
    TextureSizeOption option() const noexcept { return m_OptionValue; }

    static void Reflect(engine::TypeBuilder<TextureSize>& t);

private:
    std::int32_t m_Width = 0;
    std::int32_t m_Height = 0;
    TextureSizeOption m_OptionValue = TextureSizeOption::CustomSize;
};
ZR_ENUM(TextureSize::TextureSizeOption, "TextureSize::TextureSizeOption", Texture128x128, Texture256x256,
        Texture512x512, Texture1024x1024, Texture2048x2048, Texture4096x4096, TextureFullscreen, CustomSize)
