#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Writes a translated text with named parameters into the text component (Text or RichText) of its own
// object. The source is the translation of `m_Term` in the current language; without a term it is the
// text the label held when it was first localized, so an authored "{[PERCENT]} off" works as well. Named
// parameters are written "{[NAME]}" (see Localization::ApplyParameters). The text is localized when the
// component is enabled and whenever a parameter is set with `localize` true.
class LocalizedText : public Behaviour {
public:
    struct Parameter {
        std::string name;
        std::string value;

        static void Reflect(TypeBuilder<Parameter>& t);
    };

    const std::string& term() const noexcept { return m_Term; }
    void term(std::string term);

    std::optional<std::string> GetParameterValue(const std::string& name) const;
    // Adds or replaces the parameter; with `localize` the label is written again at once.
    void SetParameterValue(const std::string& name, std::string value, bool localize = true);
    const std::vector<Parameter>& parameters() const noexcept { return m_Parameters; }

    // Writes the source with the parameters applied into the label; nothing without a text component.
    void OnLocalize();

    static void Reflect(TypeBuilder<LocalizedText>& t);

protected:
    void OnEnable() override;

private:
    std::string m_Term;
    std::vector<Parameter> m_Parameters;
    std::optional<std::string> m_AuthoredText;
};

} // namespace engine
