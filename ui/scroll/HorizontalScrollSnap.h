#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>

namespace engine {
class ScrollRect;
} // namespace engine

// Pages a horizontal scroll view: page i of the content's active children sits at the normalised
// position i / (pages - 1). Sits beside the scroll view, so it hears the same drags.
class HorizontalScrollSnap : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IEndDragHandler {
public:
    // Moves to the next page in transitionTime seconds, from the last back to the first.
    void NextScreen();
    int32_t CurrentPage() const noexcept { return m_CurrentPage; }
    int32_t PageCount() const;
    bool IsDragging() const noexcept { return m_IsDragging; }

    void scrollRect(engine::Ref<engine::ScrollRect> view) { m_ScrollRect = std::move(view); }
    void transitionTime(float seconds) noexcept { m_TransitionTime = seconds; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    // The page nearest where the drag left the view becomes the current one.
    void OnEndDrag(engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<HorizontalScrollSnap>& t);

private:
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    float m_TransitionTime = 0.25f;
    int32_t m_CurrentPage = 0;
    bool m_IsDragging = false;
};
