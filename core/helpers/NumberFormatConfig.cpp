/*
 * Writes the configured decimals and separators into the culture copy on each request and
 * registers those same fields.
 */
#include "core/helpers/NumberFormatConfig.h"

#include "engine/assets/TypeBuilder.h"

const engine::Culture& NumberFormatConfig::formatProvider() {
    engine::Culture& culture = CultureCopy();
    engine::Culture candidate = culture;
    candidate.numberDecimalDigits = m_NumberDecimalDigits;
    candidate.numberDecimalSeparator = m_NumberDecimalSeparator;
    candidate.numberGroupSeparator = m_NumberGroupSeparator;
    // Validation runs on the candidate, so a throw leaves the copy untouched. The returned
    // reference is to that copy, so later calls change what earlier callers hold.
    candidate.Validate();
    culture = std::move(candidate);
    return culture;
}

void NumberFormatConfig::Reflect(engine::TypeBuilder<NumberFormatConfig>& t) {
    t.Base<CultureTextFormatConfig>();
    t.Field("m_NumberDecimalDigits", &NumberFormatConfig::m_NumberDecimalDigits).Private();
    t.Field("m_NumberDecimalSeparator", &NumberFormatConfig::m_NumberDecimalSeparator).Private();
    t.Field("m_NumberGroupSeparator", &NumberFormatConfig::m_NumberGroupSeparator).Private();
}
