#pragma once
#include "core/helpers/CultureTextFormatConfig.h"
#include "core/serialization/Const.h"
#include "core/variables/Variable.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/text/ReplacePlaceholder.h"
#include "ui/text/TextAdapter.h"

#include <string>

// Shows the current value of a variable in a label: the label's blueprint with every "{value}"
// replaced by the value's text. Subscribed to the variable exactly while enabled; enabling shows the
// value current then.
template <class T> class ValueTextUI : public engine::Behaviour {
public:
    using Changed = Tessarine::Events::ValueDataChanged<T>;

    Tessarine::GUI::TextAdapter& textAdapter() noexcept { return m_TextAdapter; }
    void valueVariable(engine::Ref<Variable<T>> variable) { m_ValueVariable = std::move(variable); }
    void contentSizeFitter(engine::Ref<engine::ContentSizeFitter> fitter) {
        m_ContentSizeFitter = std::move(fitter);
    }
    void textFormatConfig(engine::Ref<CultureTextFormatConfig> config) {
        m_TextFormatConfig = std::move(config);
    }

    static void Reflect(engine::TypeBuilder<ValueTextUI>& t) {
        t.template Base<engine::Behaviour>();
        t.Field("m_TextAdapter", &ValueTextUI::m_TextAdapter).Protected();
        t.Field("m_ValueVariable", &ValueTextUI::m_ValueVariable).Protected();
        t.Field("m_ContentSizeFitter", &ValueTextUI::m_ContentSizeFitter).Protected();
        t.Field("m_TextFormatConfig", &ValueTextUI::m_TextFormatConfig).Protected();
    }

protected:
    ValueTextUI() = default;

    void Awake() override {
        if (!m_ContentSizeFitter) {
            m_ContentSizeFitter = GetComponent<engine::ContentSizeFitter>();
        }
        m_TextAdapter.Init();
    }

    void OnEnable() override {
        Variable<T>* variable = m_ValueVariable.get();
        if (variable == nullptr) {
            engine::Log::Error(TypeName() + " on \"" + name() + "\" has no value variable to show");
            return;
        }
        m_Subscribed = m_ValueVariable;
        variable->onValueChanged.Add(this, &ValueTextUI::OnValueChanged);
        OnValueChanged(Changed(variable->initialValue(), variable->value()));
    }

    void OnDisable() override {
        if (Variable<T>* variable = m_Subscribed.get()) {
            variable->onValueChanged.Remove(this, &ValueTextUI::OnValueChanged);
        }
        m_Subscribed.reset();
    }

    virtual void OnValueChanged(Changed data) = 0;

    // Writes the blueprint with the value's text in place of every placeholder, then lets a label that
    // sizes itself to its text fit the new text in this frame.
    void ShowValueText(const std::string& valueText) {
        m_TextAdapter.SetText(
            ReplacePlaceholder(m_TextAdapter.blueprintText(), Const::String::PlaceholderValue, valueText));
        if (engine::ContentSizeFitter* fitter = m_ContentSizeFitter.get()) {
            fitter->SetLayoutHorizontal();
        }
    }

    CultureTextFormatConfig* textFormatConfig() const { return m_TextFormatConfig.get(); }

private:
    Tessarine::GUI::TextAdapter m_TextAdapter;
    engine::Ref<Variable<T>> m_ValueVariable; // required
    engine::Ref<engine::ContentSizeFitter> m_ContentSizeFitter;
    engine::Ref<CultureTextFormatConfig> m_TextFormatConfig;
    engine::Ref<Variable<T>> m_Subscribed;
};
