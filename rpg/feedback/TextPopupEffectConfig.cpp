/*
 * Registers the text's colour, duration and font size as private fields, added to what the effect
 * config base registers.
 */
#include "rpg/feedback/TextPopupEffectConfig.h"

#include "engine/assets/TypeBuilder.h"

void TextPopupEffectConfig::Reflect(engine::TypeBuilder<TextPopupEffectConfig>& t) {
    t.Base<EffectConfig>();
    t.Field("m_TextColor", &TextPopupEffectConfig::m_TextColor).Private();
    t.Field("m_TextDuration", &TextPopupEffectConfig::m_TextDuration).Private();
    t.Field("m_TextFontSize", &TextPopupEffectConfig::m_TextFontSize).Private();
}
