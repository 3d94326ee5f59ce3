#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {
class RectTransform;
} // namespace engine

namespace Corvane {

// Slides between full-width pages: moving to a higher page the new one comes in from the right while
// the old one leaves to the left, and the other way round, in snappingTime seconds.
class Tabview : public engine::Behaviour {
public:
    // The page is clamped to the list; the current page does nothing. Slides are not queued: a caller
    // that must not overlap them tests AnimatonIsRunning first.
    void ChangeTab(int32_t tab);
    // True from the start of a slide until its routine has ended.
    bool AnimatonIsRunning() const noexcept { return m_AnimaitonIsRunning; }
    int32_t GetTabCount() const noexcept { return static_cast<int32_t>(m_RectTransforms.size()); }
    int32_t currentTab() const noexcept { return m_CurrentTab; }

    std::vector<engine::Ref<engine::RectTransform>>& rectTransforms() noexcept { return m_RectTransforms; }
    void snappingTime(float seconds) noexcept { m_SnappingTime = seconds; }

    static void Reflect(engine::TypeBuilder<Tabview>& t);

private:
    engine::RectTransform* SelfRect();
    float Width();
    engine::Routine ChangeTabCR(int32_t from, int32_t to);

    std::vector<engine::Ref<engine::RectTransform>> m_RectTransforms;
    float m_SnappingTime = 0.2f;
    engine::Ref<engine::RectTransform> m_SelfRect;
    int32_t m_CurrentTab = 0;
    bool m_AnimaitonIsRunning = false;
};

} // namespace Corvane
