/*
 * Holds the look of one feedback text, with a reader and a writer of the same name for each value.
 * The writers store what they are given without any range check.
 */
#pragma once
#include "engine/math/Color.h"
#include "rpg/feedback/EffectConfig.h"

// A feedback text with its own colour, duration and font size.
class TextPopupEffectConfig : public EffectConfig {
public:
    const engine::Color& textColor() const noexcept { return m_TextColor; }
    float textDuration() const noexcept { return m_TextDuration; }
    float textFontSize() const noexcept { return m_TextFontSize; }

    void textColor(const engine::Color& value) noexcept { m_TextColor = value; }
    void textDuration(float value) noexcept { m_TextDuration = value; }
    void textFontSize(float value) noexcept { m_TextFontSize = value; }

    static void Reflect(engine::TypeBuilder<TextPopupEffectConfig>& t);

private:
    // These defaults match the popup manager's own defaults for a normal hit on an enemy.
    engine::Color m_TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    float m_TextDuration = 0.5f;
    float m_TextFontSize = 35.0f;
};
