/*
 * Declares a progress bar that writes its value as text, with an optional prefix, maximum and
 * postfix. One set of bit flags decides which parts are written and also answers whether the
 * prefix and postfix fields are to be drawn. The last number shown is kept apart for int and
 * float, and is empty until a first value is shown.
 */
#pragma once
#include "ui/progress/ProgressBar.h"
#include "ui/text/TextAdapter.h"

#include <optional>
#include <string>

namespace Tessarine::GUI {

// A bar drawn as a counting text: prefix, value, "/max" and postfix, as its flags select.
class TextProgressBar : public ProgressBar {
public:
    // Each part is one bit, so parts combine by adding: 2 + 4 = 6 shows value and maximum, as in
    // "30/100".
    enum class TextFormat : std::int32_t { None = 0, Prefix = 1, Value = 2, MaxValue = 4, Postfix = 8 };

    void SetValueImmediately(std::int32_t value) override;
    void SetValueImmediately(float value) override;
    void SetValue(std::int32_t oldValue, std::int32_t value, float animationDuration) override;
    void SetValue(float oldValue, float value, float animationDuration) override;

    // Reflect names this method and the next one as strings, so a rename has to be made there too.
    bool DrawFieldPrefix() const { return Has(TextFormat::Prefix); }
    bool DrawFieldPostfix() const { return Has(TextFormat::Postfix); }

    TextAdapter& textAdapter() noexcept { return m_TextAdapter; }
    // Takes raw bits because a combination such as 7 has no enumerator of its own. The text
    // changes only when the next value is written.
    void format(std::int32_t flags) { m_Format = static_cast<TextFormat>(flags); }
    void prefix(std::string text) { m_Prefix = std::move(text); }
    void postfix(std::string text) { m_Postfix = std::move(text); }
    const std::string& textValue() const noexcept { return m_TextValue; }

    static void Reflect(engine::TypeBuilder<TextProgressBar>& t);

protected:
    void Start() override;
    void OnValueChanged(Tessarine::Events::ValueDataChanged<std::int32_t> data) override;
    void OnValueChanged(Tessarine::Events::ValueDataChanged<float> data) override;

private:
    // None has no bits, so asking for it gives false.
    bool Has(TextFormat flag) const {
        return (static_cast<std::int32_t>(m_Format) & static_cast<std::int32_t>(flag)) != 0;
    }
    template <class T> engine::Routine TextCounterCR(T oldValue, T value, float duration);
    void Write(const std::string& valueText, const std::string& maxText);

    TextAdapter m_TextAdapter;
    TextFormat m_Format = TextFormat::Value;
    std::string m_Prefix;
    std::string m_Postfix;
    std::string m_TextValue;
    // What the text shows now, so an inverted bar counts on from it.
    std::optional<std::int32_t> m_ShownInt;
    std::optional<float> m_ShownFloat;
};

ZR_ENUM(TextProgressBar::TextFormat, "Tessarine::GUI::TextProgressBar::TextFormat", None, Prefix, Value,
        MaxValue, Postfix)

} // namespace Tessarine::GUI
