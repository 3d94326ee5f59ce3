#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/base/TypeName.h"
#include "engine/object/Ref.h"

#include <functional>
#include <string>
#include <type_traits>

namespace engine {
class Graphic;
class RichText;
class SceneObject;
class Text;
} // namespace engine

namespace Tessarine::GUI {

// One read/write text over either the engine's built-in text or the rich text, whichever a screen
// uses. Binding it captures the component's text as the blueprint: the authored template whose
// placeholders callers fill before writing the result back. Held by value by the component using it.
class TextAdapter {
public:
    enum class TextType : int { None = 0, BuildIn = 1, RichText = 2 };

    TextAdapter() = default;
    // Keeps `text` for the given type when it is a component of that kind, then binds.
    TextAdapter(TextType textType, engine::Graphic* text);

    // Binds (again) and captures the blueprint. Type None leaves everything as it was. A type whose
    // component is not set cannot be bound: an error is logged (once per adapter).
    void Init();
    // The component's text; empty when nothing can be bound.
    std::string GetText();
    // Written as it is; nothing happens for type None.
    void SetText(const std::string& text);
    std::string text() { return GetText(); }
    void text(const std::string& value) { SetText(value); }
    // The text at binding time. While it is empty it follows the current text on every read.
    const std::string& blueprintText();
    bool isInitialized() const noexcept { return m_GetTextMethod && m_SetTextMethod; }
    // The scene object of the component the type selects; none for None or an unset component.
    engine::SceneObject* gameObject() const;
    // The component the type selects, as a graphic; none for None.
    engine::Graphic* GetAdapteeText() const;
    // T must be exactly the built-in text or exactly the rich text type; any other T (a subclass
    // included) logs "Type mismatch exception <T>" and gives none.
    template <class T> T* GetAdapteeText() const {
        if constexpr (std::is_same_v<T, engine::Text>) {
            return m_TextBuiltIn.get();
        } else if constexpr (std::is_same_v<T, engine::RichText>) {
            return m_RichText.get();
        } else {
            ReportTypeMismatch(engine::TypeName<T>());
            return nullptr;
        }
    }

    TextType textType() const noexcept { return m_TextType; }
    void textType(TextType type) noexcept { m_TextType = type; }
    void textBuiltIn(engine::Ref<engine::Text> text) { m_TextBuiltIn = std::move(text); }
    void richText(engine::Ref<engine::RichText> text) { m_RichText = std::move(text); }

    static void Reflect(engine::TypeBuilder<TextAdapter>& t);

private:
    static void ReportTypeMismatch(const std::string& typeName);
    void ReportUnbindable();

    TextType m_TextType = TextType::None;
    engine::Ref<engine::Text> m_TextBuiltIn;
    engine::Ref<engine::RichText> m_RichText;
    std::string m_BlueprintText;
    std::function<std::string()> m_GetTextMethod;
    std::function<void(const std::string&)> m_SetTextMethod;
    bool m_ReportedUnbindable = false;
};

ZR_ENUM(TextAdapter::TextType, "Tessarine::GUI::TextAdapter::TextType", None, BuildIn, RichText)

} // namespace Tessarine::GUI
