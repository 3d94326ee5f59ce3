#pragma once
#include <functional>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/base/WiredEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class TextBase;

// What a field is for; each type but Custom sets the character validation and line type.
enum class InputFieldContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Custom };
ZR_ENUM(InputFieldContentType, "engine::InputFieldContentType", Standard, IntegerNumber, DecimalNumber,
        Alphanumeric, Password, Custom)
// Which typed characters are let in.
enum class InputFieldCharacterValidation { None, Digit, Integer, Decimal, Alphanumeric };
ZR_ENUM(InputFieldCharacterValidation, "engine::InputFieldCharacterValidation", None, Digit, Integer, Decimal,
        Alphanumeric)
// SingleLine and MultiLineSubmit submit on Return; MultiLineNewline types a line break instead.
enum class InputFieldLineType { SingleLine, MultiLineSubmit, MultiLineNewline };
ZR_ENUM(InputFieldLineType, "engine::InputFieldLineType", SingleLine, MultiLineSubmit, MultiLineNewline)

// An editable line of text. A press on the field focuses it (so does ActivateInputField); while
// focused it takes the frame's typed text (Input::inputString) in its Update: each character passes
// the content type's validation, then onValidateInput (which may change it, or refuse it by
// returning 0), then the character limit (UTF-16 units, 0 = none), and is inserted at the caret;
// '\b' deletes before the caret. Every change raises onValueChanged(text). Return submits:
// onSubmit(text), then the edit ends. Escape puts back the text the edit began with (unless
// restoreOriginalTextOnEscape is off) and ends the edit. A press anywhere else also ends it. Ending
// an edit raises onEndEdit(text). Text set from code skips validation but keeps the limit. The text
// component shows the text (asterisks for passwords); the placeholder is enabled while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    static void Reflect(TypeBuilder<InputField>& t);
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    const std::string& text() const { return m_Text; }
    void text(std::string value) { SetText(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { SetText(std::move(value), false); }
    int characterLimit() const { return m_CharacterLimit; }
    void characterLimit(int limit);
    InputFieldContentType contentType() const { return m_ContentType; }
    void contentType(InputFieldContentType type);
    InputFieldCharacterValidation characterValidation() const { return m_CharacterValidation; }
    // Setting a validation by hand makes the content type Custom.
    void characterValidation(InputFieldCharacterValidation v);
    InputFieldLineType lineType() const { return m_LineType; }
    void lineType(InputFieldLineType v);
    bool readOnly() const { return m_ReadOnly; }
    void readOnly(bool v) { m_ReadOnly = v; }
    bool restoreOriginalTextOnEscape = true;
    Ref<TextBase> textComponent() const { return m_TextComponent; }
    void textComponent(Ref<TextBase> t);
    Ref<Graphic> placeholder() const { return m_Placeholder; }
    void placeholder(Ref<Graphic> p);

    // The game's per-character hook, run after the content type's validation.
    Validator onValidateInput;
    WiredEvent<std::string>& onValueChanged() { return m_OnValueChanged; }
    WiredEvent<std::string>& onEndEdit() { return m_OnEndEdit; }
    WiredEvent<std::string>& onSubmit() { return m_OnSubmit; }

    bool isFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // In characters from the start of the text.
    int caretPosition() const { return m_Caret; }
    void caretPosition(int position);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetText(std::string value, bool notify);
    void ApplyLimit();
    void Changed(bool notify);
    void UpdateLabel();
    void TypeText(const std::string& typed);
    bool TypeOne(char32_t c);
    char32_t Validate(char32_t c) const;
    void EndEdit();
    bool PressedElsewhere() const;

    std::string m_Text;
    std::u32string m_Chars;
    std::u32string m_Original;
    int m_CharacterLimit = 0;
    InputFieldContentType m_ContentType = InputFieldContentType::Standard;
    InputFieldCharacterValidation m_CharacterValidation = InputFieldCharacterValidation::None;
    InputFieldLineType m_LineType = InputFieldLineType::SingleLine;
    bool m_ReadOnly = false;
    Ref<TextBase> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    WiredEvent<std::string> m_OnValueChanged;
    WiredEvent<std::string> m_OnEndEdit;
    WiredEvent<std::string> m_OnSubmit;
    bool m_Focused = false;
    int m_Caret = 0;
    int m_PressFrame = -1;
};

} // namespace engine
