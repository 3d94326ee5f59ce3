#pragma once
#include "core/helpers/CultureTextFormatConfig.h"

// A format whose culture carries its own number settings: default decimals and the decimal and group
// separators (written into the culture copy at every use). Dates keep the copied culture's settings.
class NumberFormatConfig : public CultureTextFormatConfig {
public:
    NumberFormatConfig() = default;

    // Throws ArgumentError when the settings do not make a valid culture (decimals outside 0..99, an
    // empty decimal separator); the culture copy is then left as it was.
    const engine::Culture& formatProvider() override;

    int32_t numberDecimalDigits() const noexcept { return m_NumberDecimalDigits; }
    void numberDecimalDigits(int32_t value) noexcept { m_NumberDecimalDigits = value; }
    const std::string& numberDecimalSeparator() const noexcept { return m_NumberDecimalSeparator; }
    void numberDecimalSeparator(std::string value) { m_NumberDecimalSeparator = std::move(value); }
    const std::string& numberGroupSeparator() const noexcept { return m_NumberGroupSeparator; }
    void numberGroupSeparator(std::string value) { m_NumberGroupSeparator = std::move(value); }

    static void Reflect(engine::TypeBuilder<NumberFormatConfig>& t);

private:
    int32_t m_NumberDecimalDigits = 0;
    std::string m_NumberDecimalSeparator = ",";
    std::string m_NumberGroupSeparator = ".";
};
