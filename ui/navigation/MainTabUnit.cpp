/*
 * Switches a tab's icon between highlighted and normal, either at once or with a scale that runs
 * over time. Both ways swap the icons immediately; the timed one then leaves the scaling to a
 * routine, whose handle is kept so that the next timed change can stop it.
 */
#include "ui/navigation/MainTabUnit.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

void MainTabUnit::ChangeState(bool isActive, float runTime) {
    if (!sceneObject().activeSelf()) {
        return;
    }
    if (m_AnimationCR) {
        // Two routines would otherwise write the same scale each frame, pulling towards different
        // ends.
        StopRoutine(m_AnimationCR);
    }
    m_AnimationCR = StartRoutine(CR_ChangeState(isActive, runTime));
}

void MainTabUnit::ChangeStateImmediately(bool isActive) {
    ShowIcons(isActive);
    m_ImgContainer->localScale(isActive ? m_HighlightScale : m_NormalScale);
}

void MainTabUnit::ShowIcons(bool isActive) const {
    if (engine::Image* icon = m_ActiveIcon.get()) {
        icon->sceneObject().SetActive(isActive);
    }
    if (engine::Image* icon = m_InActiveIcon.get()) {
        icon->sceneObject().SetActive(!isActive);
    }
}

engine::Routine MainTabUnit::CR_ChangeState(bool isActive, float runTime) {
    float p = 0.0f;
    // Progress per second: a runTime of 0.25 gives a speed of 4, so a frame of 0.05 seconds adds
    // 0.2.
    const float speed = 1.0f / runTime;
    const engine::Ref<engine::Transform> container = m_ImgContainer;
    // Starts from the current scale, not from the opposite state's, so a change made halfway
    // through another goes on without a jump.
    const engine::Vector3 start = container->localScale();
    const engine::Vector3 end = isActive ? m_HighlightScale : m_NormalScale;
    ShowIcons(isActive);
    // The container is tested again after each frame, since it may be destroyed while the routine
    // waits.
    while (p < 1.0f && container) {
        p += engine::Time::deltaTime() * speed;
        // The clamp stops a long last frame from overshooting. From 1 to 1.2, a progress of 0.5
        // gives 1.1, and 1.3 counts as 1 and gives 1.2.
        container->localScale(start + (end - start) * engine::Mathf::Clamp01(p));
        co_yield engine::NextFrame{};
    }
}

void MainTabUnit::Reflect(engine::TypeBuilder<MainTabUnit>& t) {
    t.Base<engine::Behaviour>();
    t.Field("normalScale", &MainTabUnit::m_NormalScale).Private();
    t.Field("highlightScale", &MainTabUnit::m_HighlightScale).Private();
    t.Field("imgContainer", &MainTabUnit::m_ImgContainer).Private();
    t.Field("button", &MainTabUnit::m_Button).Private();
    t.Field("title", &MainTabUnit::m_Title).Private();
    t.Field("activeIcon", &MainTabUnit::m_ActiveIcon).Private();
    t.Field("inActiveIcon", &MainTabUnit::m_InActiveIcon).Private();
    t.Field("color", &MainTabUnit::m_Color).Private();
}

} // namespace Corvane
