/*
 * Holds a texture size given either as explicit numbers or as a preset option. A fullscreen size
 * is read from the screen at each query and so follows a resize, while the others return the
 * stored numbers.
 */
#include "ui/rendering/TextureSize.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/input/Input.h"

TextureSize::TextureSize(std::int32_t width, std::int32_t height)
    : m_Width(width), m_Height(height), m_OptionValue(TextureSizeOption::CustomSize) {}

TextureSize::TextureSize(TextureSizeOption sizeOption) : m_OptionValue(sizeOption) {
    switch (sizeOption) {
    case TextureSizeOption::CustomSize:
        // This option carries no dimensions, so it is refused here and belongs to the two-number
        // constructor.
        throw engine::ArgumentError(
            "Custom size Bruh??? Are u kidding me??? Use the first constructor instead Bruh!!!");
    case TextureSizeOption::TextureFullscreen:
        m_Width = engine::Screen::width();
        m_Height = engine::Screen::height();
        break;
    default:
        // The option's numeric value is the side of a square: an option valued 512 gives 512 by
        // 512. A new preset has to follow this or get its own case.
        m_Width = static_cast<std::int32_t>(sizeOption);
        m_Height = m_Width;
        break;
    }
}

std::int32_t TextureSize::width() const {
    return m_OptionValue == TextureSizeOption::TextureFullscreen ? engine::Screen::width() : m_Width;
}

std::int32_t TextureSize::height() const {
    return m_OptionValue == TextureSizeOption::TextureFullscreen ? engine::Screen::height() : m_Height;
}

void TextureSize::Reflect(engine::TypeBuilder<TextureSize>& t) {
    t.Field("m_Width", &TextureSize::m_Width).Private();
    t.Field("m_Height", &TextureSize::m_Height).Private();
    t.Field("m_OptionValue", &TextureSize::m_OptionValue).Private();
}
