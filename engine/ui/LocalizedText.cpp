/*
 * Builds a label's text from a term or from its own authored text and writes it into the TextBase
 * on the same object. Setting the term, setting a parameter with `localize` true and enabling the
 * component all lead to OnLocalize, which starts from the unformatted source on each run. The
 * parameters are kept as a list searched by exact name.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/localization/Localization.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

void LocalizedText::term(std::string term) {
    m_Term = std::move(term);
    OnLocalize();
}

std::optional<std::string> LocalizedText::GetParameterValue(const std::string& name) const {
    const auto found = std::find_if(m_Parameters.begin(), m_Parameters.end(),
                                    [&](const Parameter& parameter) { return parameter.name == name; });
    return found != m_Parameters.end() ? std::optional<std::string>(found->value) : std::nullopt;
}

// Pass `localize` false for a batch and true on the last call, so the label is written once.
void LocalizedText::SetParameterValue(const std::string& name, std::string value, bool localize) {
    const auto found = std::find_if(m_Parameters.begin(), m_Parameters.end(),
                                    [&](const Parameter& parameter) { return parameter.name == name; });
    if (found != m_Parameters.end()) {
        found->value = std::move(value);
    } else {
        m_Parameters.push_back({name, std::move(value)});
    }
    if (localize) {
        OnLocalize();
    }
}

void LocalizedText::OnLocalize() {
    TextBase* label = sceneObject().GetComponent<TextBase>();
    if (label == nullptr) {
        return;
    }
    // Captured once, before the first write. With PERCENT at 20 the label "{[PERCENT]} off"
    // becomes "20 off"; a later 30 still finds its placeholder in the saved copy, not in the
    // label.
    if (!m_AuthoredText) {
        m_AuthoredText = label->text();
    }
    LocalizationParameters parameters;
    parameters.reserve(m_Parameters.size());
    for (const Parameter& parameter : m_Parameters) {
        parameters.emplace_back(parameter.name, parameter.value);
    }
    const std::string source = m_Term.empty() ? *m_AuthoredText : Localization::GetTranslation(m_Term);
    label->text(Localization::ApplyParameters(source, parameters));
}

void LocalizedText::OnEnable() {
    OnLocalize();
}

void LocalizedText::Parameter::Reflect(TypeBuilder<Parameter>& t) {
    t.Field("name", &Parameter::name);
    t.Field("value", &Parameter::value);
}

void LocalizedText::Reflect(TypeBuilder<LocalizedText>& t) {
    t.Base<Behaviour>();
    t.Field("m_Term", &LocalizedText::m_Term);
    t.Field("m_Parameters", &LocalizedText::m_Parameters);
    t.Method("OnLocalize", &LocalizedText::OnLocalize);
}

} // namespace engine
