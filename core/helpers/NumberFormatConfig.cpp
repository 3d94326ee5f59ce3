#include "core/helpers/NumberFormatConfig.h"

const engine::Culture& NumberFormatConfig::formatProvider() {
    engine::Culture& culture = CultureCopy();
    engine::Culture candidate = culture;
    candidate.numberDecimalDigits = m_NumberDecimalDigits;
    candidate.numberDecimalSeparator = m_NumberDecimalSeparator;
    candidate.numberGroupSeparator = m_NumberGroupSeparator;
    candidate.Validate();
    culture = std::move(candidate);
    return culture;
}
