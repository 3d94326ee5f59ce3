#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace engine

namespace Corvane {

// One tab's icon: highlighted it shows the active icon and grows to highlightScale, otherwise the
// inactive icon at normalScale.
class MainTabUnit : public engine::Behaviour {
public:
    // Switches the icons at once and scales over runTime seconds; nothing while this object's own flag
    // is off.
    void ChangeState(bool isActive, float runTime);
    // Leaves a running scale routine alone.
    void ChangeStateImmediately(bool isActive);

    void imgContainer(engine::Ref<engine::Transform> container) { m_ImgContainer = std::move(container); }
    void activeIcon(engine::Ref<engine::Image> image) { m_ActiveIcon = std::move(image); }
    void inActiveIcon(engine::Ref<engine::Image> image) { m_InActiveIcon = std::move(image); }
    void normalScale(const engine::Vector3& scale) noexcept { m_NormalScale = scale; }
    void highlightScale(const engine::Vector3& scale) noexcept { m_HighlightScale = scale; }

    static void Reflect(engine::TypeBuilder<MainTabUnit>& t);

private:
    void ShowIcons(bool isActive) const;
    engine::Routine CR_ChangeState(bool isActive, float runTime);

    engine::Vector3 m_NormalScale{1.0f, 1.0f, 0.0f};
    engine::Vector3 m_HighlightScale{1.2f, 1.2f, 0.0f};
    engine::Ref<engine::Transform> m_ImgContainer;
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Image> m_ActiveIcon;
    engine::Ref<engine::Image> m_InActiveIcon;
    engine::Color m_Color = engine::Color::white();
    engine::RoutineHandle m_AnimationCR;
};

} // namespace Corvane
