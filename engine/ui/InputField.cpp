/*
 * An editable text field driven by the pointer, the keyboard and the event system's selection. The
 * edited state is m_Chars, one element per code point, with m_Caret as an index into it; m_Text
 * and the label are derived from it, and Changed brings them back in step after an edit. While
 * focused, Update passes typed input through TypeText, TypeOne and Validate. Focus begins in
 * ActivateInputField and ends in EndEdit, or without an end-edit event in OnDisable.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Turns UTF-8 into code points. The bytes E2 82 AC have two continuation bytes: 2, then 0x82, then
// 0x20AC.
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80           ? 0
                          : (b >> 5) == 0x6  ? 1
                          : (b >> 4) == 0xE  ? 2
                          : (b >> 3) == 0x1E ? 3
                                             : -1;
        // Also catches a sequence cut off by the end of the string, before its missing bytes are
        // read.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            // A byte that is not UTF-8 stands for itself, as elsewhere in the engine's text handling.
            out.push_back(b);
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            ok = ok && (n >> 6) == 0x2;
            c = (c << 6) | (n & 0x3F);
        }
        // Only the lead byte is consumed, so the bytes after it are decoded afresh.
        if (!ok) {
            out.push_back(b);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Encode(const std::u32string& chars) {
    std::string out;
    for (char32_t c : chars)
        Append(out, c);
    return out;
}

// Length in UTF-16 code units, the measure for the character limit: a code point from 0x10000 up
// counts as two.
size_t Units(const std::u32string& chars) {
    size_t n = 0;
    for (char32_t c : chars)
        n += c >= 0x10000 ? 2 : 1;
    return n;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

} // namespace

void InputField::Awake() {
    Selectable::Awake();
    // Content writes the text and the content type as they are; derive the rest from them.
    m_Chars = Decode(m_Text);
    // Applied directly rather than through Changed, so loading raises no value-changed event.
    ApplyLimit();
    m_Text = Encode(m_Chars);
    contentType(m_ContentType);
    UpdateLabel();
}

void InputField::OnDisable() {
    // Leaving the screen drops the focus quietly; the edit is not taken as finished.
    m_Focused = false;
    Selectable::OnDisable();
}

void InputField::characterLimit(int limit) {
    // Zero means no limit, and negative values become zero.
    m_CharacterLimit = std::max(0, limit);
    const std::u32string before = m_Chars;
    ApplyLimit();
    if (m_Chars != before) Changed(true);
}

void InputField::contentType(InputFieldContentType type) {
    m_ContentType = type;
    switch (type) {
    case InputFieldContentType::Standard:
    case InputFieldContentType::Password:
        m_CharacterValidation = InputFieldCharacterValidation::None;
        break;
    case InputFieldContentType::IntegerNumber:
        m_CharacterValidation = InputFieldCharacterValidation::Integer;
        break;
    case InputFieldContentType::DecimalNumber:
        m_CharacterValidation = InputFieldCharacterValidation::Decimal;
        break;
    case InputFieldContentType::Alphanumeric:
        m_CharacterValidation = InputFieldCharacterValidation::Alphanumeric;
        break;
    // Custom keeps whatever validation and line type are already set.
    case InputFieldContentType::Custom:
        return;
    }
    m_LineType = InputFieldLineType::SingleLine;
    UpdateLabel();
}

void InputField::characterValidation(InputFieldCharacterValidation v) {
    m_CharacterValidation = v;
    // Marked Custom so that applying the content type again, as Awake does, leaves this validation
    // in place.
    m_ContentType = InputFieldContentType::Custom;
}

void InputField::lineType(InputFieldLineType v) {
    m_LineType = v;
    if (m_ContentType != InputFieldContentType::Standard && v != InputFieldLineType::SingleLine)
        m_ContentType = InputFieldContentType::Custom;
}

void InputField::textComponent(Ref<TextBase> t) {
    m_TextComponent = std::move(t);
    UpdateLabel();
}

void InputField::placeholder(Ref<Graphic> p) {
    m_Placeholder = std::move(p);
    UpdateLabel();
}

void InputField::caretPosition(int position) {
    // The caret sits between characters, so the position after the last one is valid.
    m_Caret = std::clamp(position, 0, static_cast<int>(m_Chars.size()));
}

void InputField::SetText(std::string value, bool notify) {
    std::u32string chars = Decode(value);
    // Also stops a listener that writes the same text back from raising the event again.
    if (chars == m_Chars) return;
    m_Chars = std::move(chars);
    ApplyLimit();
    Changed(notify);
}

void InputField::ApplyLimit() {
    if (m_CharacterLimit <= 0) return;
    // Removes whole code points. With limit 3, two characters of two units each measure 4, so one
    // goes and 2 units remain.
    while (Units(m_Chars) > static_cast<size_t>(m_CharacterLimit))
        m_Chars.pop_back();
}

// Text, caret and label are all brought up to date before the event, so listeners see a consistent
// field.
void InputField::Changed(bool notify) {
    m_Text = Encode(m_Chars);
    m_Caret = std::min(m_Caret, static_cast<int>(m_Chars.size()));
    UpdateLabel();
    if (notify) m_OnValueChanged.Invoke(m_Text);
}

void InputField::UpdateLabel() {
    if (TextBase* label = m_TextComponent.get()) {
        // One star per code point, not per byte of m_Text.
        label->text(m_ContentType == InputFieldContentType::Password ? std::string(m_Chars.size(), '*')
                                                                     : m_Text);
    }
    if (Graphic* p = m_Placeholder.get()) p->enabled(m_Chars.empty());
}

void InputField::ActivateInputField() {
    if (m_Focused || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before the selection changes, so a call back into this method returns at the guard.
    m_Focused = true;
    m_Original = m_Chars;
    m_Caret = static_cast<int>(m_Chars.size());
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&sceneObject());
}

void InputField::DeactivateInputField() {
    if (!m_Focused) return;
    EndEdit();
}

// Focus is cleared first, so a nested DeactivateInputField call returns at once. The selection is
// cleared only while it is still this object; if it has moved on, the new one is left alone.
void InputField::EndEdit() {
    m_Focused = false;
    if (EventSystem* es = EventSystem::current();
        es != nullptr && es->currentSelectedGameObject() == &sceneObject())
        es->SetSelectedGameObject(nullptr);
    m_OnEndEdit.Invoke(m_Text);
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != InputButton::Left) return;
    // Recorded even when the field is already focused, so that PressedElsewhere does not take a
    // press on the field for one outside it.
    m_PressFrame = Time::frameCount();
    ActivateInputField();
}

void InputField::OnPointerClick(PointerEventData&) {}

bool InputField::PressedElsewhere() const {
    // Relies on OnPointerDown having run before Update in the frame of the press.
    if (m_PressFrame == Time::frameCount()) return false;
    if (Input::GetMouseButtonDown(0)) return true;
    return std::any_of(Input::touches().begin(), Input::touches().end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

void InputField::Update() {
    Selectable::Update();
    if (!m_Focused) return;
    const EventSystem* es = EventSystem::current();
    if (PressedElsewhere() || (es != nullptr && es->currentSelectedGameObject() != &sceneObject())) {
        EndEdit();
        return;
    }
    TypeText(Input::inputString());
    // Submitting, or a listener, may have ended the edit; the keys below must not act on it then.
    if (!m_Focused) return;
    if (Input::GetKeyDown(KeyCode::Delete) && !m_ReadOnly && m_Caret < static_cast<int>(m_Chars.size())) {
        // Removes the character after the caret, so the caret stays put.
        m_Chars.erase(static_cast<size_t>(m_Caret), 1);
        Changed(true);
    }
    if (Input::GetKeyDown(KeyCode::LeftArrow)) caretPosition(m_Caret - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) caretPosition(m_Caret + 1);
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Restored before EndEdit, so the end-edit event carries the original text.
        if (restoreOriginalTextOnEscape && m_Chars != m_Original) {
            m_Chars = m_Original;
            Changed(true);
        }
        EndEdit();
    }
}

void InputField::TypeText(const std::string& typed) {
    for (char32_t c : Decode(typed)) {
        if (!TypeOne(c)) return;
    }
}

// Takes one typed character; false when it ended the edit.
bool InputField::TypeOne(char32_t c) {
    if (c == U'\n' || c == U'\r') {
        if (m_LineType != InputFieldLineType::MultiLineNewline) {
            m_OnSubmit.Invoke(m_Text);
            // A submit listener may already have ended the edit; checking keeps the end-edit event
            // from being raised twice.
            if (m_Focused) EndEdit();
            return false;
        }
    } else if (c == U'\b') {
        if (!m_ReadOnly && m_Caret > 0) {
            // With the caret at 2 in "abc", this removes "b" and leaves the caret at 1.
            m_Chars.erase(static_cast<size_t>(--m_Caret), 1);
            Changed(true);
        }
        return true;
    } else if (c < 0x20 || c == 0x7F) {
        return true;
    }
    if (m_ReadOnly) return true;
    // Line breaks reach here only in MultiLineNewline mode. They are stored as a line feed and
    // bypass Validate.
    c = c == U'\r' ? U'\n' : (c == U'\n' ? c : Validate(c));
    // The callback sees the text before insertion and may replace the character, or return 0 to
    // refuse it.
    if (c != 0 && onValidateInput) c = onValidateInput(m_Text, m_Caret, c);
    if (c == 0) return true;
    const size_t units = c >= 0x10000 ? 2 : 1;
    // With limit 3 and "ab" present, "c" fits, while a two-unit character would make 4 and is
    // refused.
    if (m_CharacterLimit > 0 && Units(m_Chars) + units > static_cast<size_t>(m_CharacterLimit)) return true;
    m_Chars.insert(static_cast<size_t>(m_Caret), 1, c);
    ++m_Caret;
    Changed(true);
    // A value-changed listener may have ended the edit, in which case TypeText drops the remaining
    // characters.
    return m_Focused;
}

// Returns the character, or 0 to refuse it, judged by the caret and the current text.
char32_t InputField::Validate(char32_t c) const {
    const bool atStart = m_Caret == 0;
    const bool hasMinus = !m_Chars.empty() && m_Chars.front() == U'-';
    switch (m_CharacterValidation) {
    case InputFieldCharacterValidation::None:
        return c;
    case InputFieldCharacterValidation::Digit:
        return IsDigit(c) ? c : 0;
    case InputFieldCharacterValidation::Integer:
        // Nothing may go in front of a leading minus: at the start of "-5", typing 3 would make
        // "3-5".
        if (IsDigit(c)) return atStart && hasMinus ? 0 : c;
        return c == U'-' && atStart && !hasMinus ? c : 0;
    case InputFieldCharacterValidation::Decimal:
        if (IsDigit(c)) return atStart && hasMinus ? 0 : c;
        if (c == U'-') return atStart && !hasMinus ? c : 0;
        // One point at most, and it may come first, as in ".5".
        if (c == U'.') return m_Chars.find(U'.') == std::u32string::npos && !(atStart && hasMinus) ? c : 0;
        return 0;
    case InputFieldCharacterValidation::Alphanumeric:
        return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
    }
    return 0;
}

} // namespace engine
