/*
 * Swaps two pages by moving both sideways over several frames. ChangeTab settles the target page
 * and starts ChangeTabCR, which places the pages, shifts them by one width and records the new
 * current tab at the end. The running flag is raised before the routine starts and lowered by the
 * callback handed to Wait.
 */
#include "ui/navigation/Tabview.h"

#include "core/runtime/CommonRoutine.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Corvane {

void Tabview::ChangeTab(int32_t tab) {
    if (m_RectTransforms.empty()) {
        return;
    }
    // Needs the empty check above: with no pages the upper bound would be -1, below the lower one,
    // which std::clamp does not allow. With 3 pages, 7 becomes 2 and -1 becomes 0.
    const int32_t to = std::clamp(tab, 0, GetTabCount() - 1);
    if (to == m_CurrentTab) {
        return;
    }
    m_AnimaitonIsRunning = true;
    StartRoutine(
        CommonRoutine::Wait(ChangeTabCR(m_CurrentTab, to), [this] { m_AnimaitonIsRunning = false; }));
}

engine::RectTransform* Tabview::SelfRect() {
    if (!m_SelfRect) {
        m_SelfRect = dynamic_cast<engine::RectTransform*>(&transform());
    }
    return m_SelfRect.get();
}

float Tabview::Width() {
    const engine::RectTransform* self = SelfRect();
    return self != nullptr ? self->rect().width() : 0.0f;
}

engine::Routine Tabview::ChangeTabCR(int32_t from, int32_t to) {
    // Going from page 0 to 2 at width 800, d is 1: the new page starts at x 800 and both shift by
    // -800, ending at -800 and 0.
    const float d = from < to ? 1.0f : -1.0f;
    // Held as references that notice a page destroyed mid-slide (the step then fails and is logged).
    const engine::Ref<engine::RectTransform> fromTab = m_RectTransforms[static_cast<std::size_t>(from)];
    const engine::Ref<engine::RectTransform> toTab = m_RectTransforms[static_cast<std::size_t>(to)];
    // The incoming page is drawn under the outgoing one while they move.
    toTab->SetAsFirstSibling();
    fromTab->SetAsLastSibling();
    const engine::Vector2 fromStartPoint{0.0f, fromTab->anchoredPosition().y};
    const engine::Vector2 toStartPoint{d * Width(), toTab->anchoredPosition().y};
    fromTab->anchoredPosition(fromStartPoint);
    toTab->anchoredPosition(toStartPoint);
    co_yield engine::NextFrame{};

    float t = 0.0f;
    // A snapping time of 0 skips the loop, and with it the division below, so the pages jump to
    // their end positions.
    while (t < m_SnappingTime) {
        const float dt = engine::Time::deltaTime();
        t += dt;
        const engine::Vector2 shift{-d * Width(), 0.0f};
        // At width 800, 0.2 s and a 0.02 s frame this is 80 units; MoveTowards stops at the
        // target, so a long frame cannot overshoot.
        const float maxStep = Width() * dt / m_SnappingTime;
        fromTab->anchoredPosition(
            engine::Vector2::MoveTowards(fromTab->anchoredPosition(), fromStartPoint + shift, maxStep));
        toTab->anchoredPosition(
            engine::Vector2::MoveTowards(toTab->anchoredPosition(), toStartPoint + shift, maxStep));
        co_yield engine::NextFrame{};
    }
    const engine::Vector2 shift{-d * Width(), 0.0f};
    fromTab->anchoredPosition(fromStartPoint + shift);
    toTab->anchoredPosition(toStartPoint + shift);
    toTab->SetAsLastSibling();
    m_CurrentTab = to;
    co_yield engine::NextFrame{};
}

void Tabview::Reflect(engine::TypeBuilder<Tabview>& t) {
    t.Base<engine::Behaviour>();
    t.Field("rectTransforms", &Tabview::m_RectTransforms).Private();
    t.Field("snappingTime", &Tabview::m_SnappingTime).Private();
    t.Method("ChangeTab", &Tabview::ChangeTab);
}

} // namespace Corvane
