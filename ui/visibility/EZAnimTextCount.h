#pragma once
#include "engine/object/Ref.h"
#include "ui/visibility/EZAnim.h"

#include <string>

namespace engine {
class RichText;
} // namespace engine

namespace Corvane {

// Counts a number into a rich text: `format` with every "{value}" replaced by the rounded text of the
// count. The parameter is clamped to [0, 1] first, so the count never passes its ends.
class EZAnimTextCount : public EZAnim<float> {
public:
    const engine::Ref<engine::RichText>& text() const noexcept { return m_Text; }
    void text(engine::Ref<engine::RichText> label) { m_Text = std::move(label); }
    const std::string& format() const noexcept { return m_Format; }
    void format(std::string value) { m_Format = std::move(value); }

    static void Reflect(engine::TypeBuilder<EZAnimTextCount>& t);

protected:
    void SetAnimationCallBack() override;

private:
    engine::Ref<engine::RichText> m_Text;
    std::string m_Format = "{value}";
};

} // namespace Corvane
