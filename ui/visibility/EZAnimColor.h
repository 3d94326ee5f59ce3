#pragma once
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "ui/visibility/EZAnim.h"

namespace engine {
class Graphic;
} // namespace engine

namespace Corvane {

// Tints a UI graphic from `from` to `to`, per channel and not clamped.
class EZAnimColor : public EZAnim<engine::Color> {
public:
    const engine::Ref<engine::Graphic>& graphic() const noexcept { return m_Graphic; }
    void graphic(engine::Ref<engine::Graphic> target) { m_Graphic = std::move(target); }

    static void Reflect(engine::TypeBuilder<EZAnimColor>& t);

protected:
    void SetAnimationCallBack() override;

private:
    engine::Ref<engine::Graphic> m_Graphic;
};

} // namespace Corvane
