/*
 * Routes text reads and writes to one of two component kinds through a pair of stored functions.
 * Init picks the component by type, binds both functions and captures the current text as the
 * blueprint. GetText and SetText call Init themselves while nothing is bound, so an adapter filled
 * in by reflection works without an explicit call.
 */
#include "ui/text/TextAdapter.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Tessarine::GUI {

namespace {

// Reads and writes through the reference, so a copy of the adapter stays safe to use.
template <class T>
void Bind(const engine::Ref<T>& component, std::function<std::string()>& getter,
          std::function<void(const std::string&)>& setter) {
    getter = [component] {
        const T* live = component.get();
        return live != nullptr ? live->text() : std::string();
    };
    setter = [component](const std::string& text) {
        if (T* live = component.get()) {
            live->text(text);
        }
    };
}

} // namespace

// A graphic of the other kind casts to null, so Init then reports it as unbindable.
TextAdapter::TextAdapter(TextType textType, engine::Graphic* text) : m_TextType(textType) {
    if (textType == TextType::BuildIn) {
        m_TextBuiltIn = dynamic_cast<engine::Text*>(text);
    } else if (textType == TextType::RichText) {
        m_RichText = dynamic_cast<engine::RichText*>(text);
    }
    Init();
}

void TextAdapter::Init() {
    const engine::TextBase* component = nullptr;
    if (m_TextType == TextType::RichText) {
        component = m_RichText.get();
    } else if (m_TextType == TextType::BuildIn) {
        component = m_TextBuiltIn.get();
    } else {
        return;
    }
    // Checked before binding, so a failed Init leaves earlier bindings and the blueprint
    // untouched.
    if (component == nullptr) {
        ReportUnbindable();
        return;
    }
    if (m_TextType == TextType::RichText) {
        Bind(m_RichText, m_GetTextMethod, m_SetTextMethod);
    } else {
        Bind(m_TextBuiltIn, m_GetTextMethod, m_SetTextMethod);
    }
    // Binding again replaces the blueprint, so a label that has already been filled in would lose
    // its placeholders as a template.
    m_BlueprintText = component->text();
}

void TextAdapter::ReportUnbindable() {
    // Unbound reads and writes retry Init each time, and without this flag they would log on every
    // call.
    if (m_ReportedUnbindable) {
        return;
    }
    m_ReportedUnbindable = true;
    engine::Log::Error(std::string("TextAdapter of type ") + engine::EnumText(m_TextType) +
                       " has no text component of that kind to bind");
}

std::string TextAdapter::GetText() {
    if (!isInitialized()) {
        Init();
    }
    return m_GetTextMethod ? m_GetTextMethod() : std::string();
}

void TextAdapter::SetText(const std::string& text) {
    // Only an unbound adapter binds here. After a change of type or component, the old binding
    // stays in use until Init is called.
    if (!isInitialized()) {
        Init();
    }
    if (m_SetTextMethod) {
        m_SetTextMethod(text);
    }
}

const std::string& TextAdapter::blueprintText() {
    // Empty doubles as "not captured yet", so a label that starts out empty takes its first
    // non-empty text as the blueprint.
    if (m_BlueprintText.empty()) {
        m_BlueprintText = GetText();
    }
    return m_BlueprintText;
}

engine::Graphic* TextAdapter::GetAdapteeText() const {
    switch (m_TextType) {
    case TextType::BuildIn:
        return m_TextBuiltIn.get();
    case TextType::RichText:
        return m_RichText.get();
    case TextType::None:
        break;
    }
    return nullptr;
}

engine::SceneObject* TextAdapter::gameObject() const {
    const engine::Graphic* text = GetAdapteeText();
    return text != nullptr ? &text->sceneObject() : nullptr;
}

void TextAdapter::ReportTypeMismatch(const std::string& typeName) {
    engine::Log::Error("Type mismatch exception " + typeName);
}

// The bound functions are not registered, so they have to be rebuilt by Init.
void TextAdapter::Reflect(engine::TypeBuilder<TextAdapter>& t) {
    t.Field("m_TextType", &TextAdapter::m_TextType).Private();
    t.Field("m_TextBuiltIn", &TextAdapter::m_TextBuiltIn).Private();
    t.Field("m_RichText", &TextAdapter::m_RichText).Private();
    t.Field("m_BlueprintText", &TextAdapter::m_BlueprintText).Private();
}

} // namespace Tessarine::GUI
