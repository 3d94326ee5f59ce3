/*
 * Treats a scroll view as numbered pages. NextScreen advances m_CurrentPage and tweens the view
 * there, while the drag handlers stop that tween and read the page back from where the player left
 * the view.
 */
#include "ui/scroll/HorizontalScrollSnap.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

int32_t HorizontalScrollSnap::PageCount() const {
    const engine::ScrollRect* view = m_ScrollRect.get();
    const engine::RectTransform* content = view != nullptr ? view->content.get() : nullptr;
    if (content == nullptr) {
        return 0;
    }
    int32_t pages = 0;
    for (const engine::Transform* child : content->children()) {
        if (child->sceneObject().activeSelf()) {
            ++pages;
        }
    }
    return pages;
}

void HorizontalScrollSnap::NextScreen() {
    engine::ScrollRect* view = m_ScrollRect.get();
    const int32_t pages = PageCount();
    if (view == nullptr || pages == 0) {
        return;
    }
    // The page changes at once, before the tween arrives, so a second call in between goes on to
    // the following page. With 4 pages, page 1 has the target 1/3, and page 3 wraps to 0.
    m_CurrentPage = (m_CurrentPage + 1) % pages;
    const float target = pages > 1 ? static_cast<float>(m_CurrentPage) / static_cast<float>(pages - 1) : 0.0f;
    // The old tween and leftover scroll inertia would both pull against the new tween.
    engine::DOKill(*this);
    view->StopMovement();
    engine::TweenProperty(
        *this, [view] { return view->horizontalNormalizedPosition(); },
        [view](float value) { view->horizontalNormalizedPosition(value); }, target, m_TransitionTime);
}

void HorizontalScrollSnap::OnBeginDrag(engine::PointerEventData&) {
    m_IsDragging = true;
    engine::DOKill(*this);
}

void HorizontalScrollSnap::OnEndDrag(engine::PointerEventData&) {
    m_IsDragging = false;
    const int32_t pages = PageCount();
    if (const engine::ScrollRect* view = m_ScrollRect.get(); view != nullptr && pages > 1) {
        // Clamping overscroll keeps the page in range. With 4 pages, 0.4 gives 0.4 x 3 = 1.2, so
        // page 1.
        const float at = std::clamp(view->horizontalNormalizedPosition(), 0.0f, 1.0f);
        m_CurrentPage = static_cast<int32_t>(std::nearbyint(at * static_cast<float>(pages - 1)));
    }
}

void HorizontalScrollSnap::Reflect(engine::TypeBuilder<HorizontalScrollSnap>& t) {
    t.Base<engine::Behaviour>();
    t.Field("scrollRect", &HorizontalScrollSnap::m_ScrollRect).Private();
    t.Field("transitionTime", &HorizontalScrollSnap::m_TransitionTime).Private();
    t.Method("NextScreen", &HorizontalScrollSnap::NextScreen);
}
