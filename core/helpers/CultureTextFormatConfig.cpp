/*
 * Writes numbers and dates with the asset's format string and culture. Each Format overload asks
 * the virtual formatProvider() and format(), so an override of either takes effect in all four.
 */
#include "core/helpers/CultureTextFormatConfig.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/NumberText.h"

engine::Culture& CultureTextFormatConfig::CultureCopy() {
    // The copy is taken once: a later change of the current culture does not reach this asset, and
    // edits made through the returned reference stay out of the current culture.
    if (!m_CultureInfo) m_CultureInfo = std::make_unique<engine::Culture>(*engine::Culture::Current());
    return *m_CultureInfo;
}

const engine::Culture& CultureTextFormatConfig::formatProvider() {
    return CultureCopy();
}

std::string CultureTextFormatConfig::Format(int32_t value) {
    const engine::Culture& culture = formatProvider();
    return engine::FormatNumber(value, format(), culture);
}

std::string CultureTextFormatConfig::Format(float value) {
    const engine::Culture& culture = formatProvider();
    return engine::FormatNumber(value, format(), culture);
}

std::string CultureTextFormatConfig::Format(double value) {
    const engine::Culture& culture = formatProvider();
    return engine::FormatNumber(value, format(), culture);
}

std::string CultureTextFormatConfig::Format(engine::DateTime value) {
    const engine::Culture& culture = formatProvider();
    return value.ToString(format(), culture);
}

void CultureTextFormatConfig::Reflect(engine::TypeBuilder<CultureTextFormatConfig>& t) {
    t.Base<engine::DataAsset>();
    // Only the format string is registered; the culture copy is made anew after loading.
    t.Field("m_Format", &CultureTextFormatConfig::m_Format).Protected();
}
