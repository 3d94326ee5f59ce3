#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

// How one kind of value is written: a format string ("0.##", "#,0", "N2", "dd/MM/yyyy"... empty for the
// type's general format) and a culture. The culture is a private copy of the current culture, made on
// first use and kept by the asset; every label that references the asset shares it.
class CultureTextFormatConfig : public engine::DataAsset {
public:
    virtual const std::string& format() const { return m_Format; }
    void format(std::string value) { m_Format = std::move(value); }
    virtual const engine::Culture& formatProvider();

    // Written with format() and formatProvider(), so a subclass's culture applies. A format that does
    // not suit the value throws FormatError.
    virtual std::string Format(int32_t value);
    virtual std::string Format(float value);
    virtual std::string Format(double value);
    virtual std::string Format(engine::DateTime value);

    static void Reflect(engine::TypeBuilder<CultureTextFormatConfig>& t);

protected:
    CultureTextFormatConfig() = default;

    // The asset's culture copy, made on first use.
    engine::Culture& CultureCopy();

    std::string m_Format;

private:
    std::unique_ptr<engine::Culture> m_CultureInfo; // not saved
};
