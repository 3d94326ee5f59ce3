#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/base/WiredEvent.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };
ZR_ENUM(MovementType, "engine::MovementType", Unrestricted, Elastic, Clamped)

// A scroll view: the content rectangle moves inside the viewport (its own rectangle when none is
// set) by drags. Positions and sizes are measured in the viewport's space. The normalised position
// is 0 when the content's left (bottom) edge meets the viewport's and 1 when its right (top) edge
// does. While dragging, the content follows the pointer from where it was pressed (an elastic view resists
// past its edges); after a release it keeps its velocity, slowed by decelerationRate per second when inertia
// is on, and an elastic view springs back within about `elasticity` seconds. Movement runs in LateUpdate on
// unscaled time; onValueChanged reports the normalised position whenever the content moves.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    static void Reflect(TypeBuilder<ScrollRect>& t);
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    Vector2 velocity() const { return m_Velocity; }
    void velocity(const Vector2& v) { m_Velocity = v; }
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void normalizedPosition(const Vector2& p);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    bool isDragging() const { return m_Dragging; }
    void StopMovement() { m_Velocity = Vector2::zero(); }
    WiredEvent<Vector2>& onValueChanged() { return m_OnValueChanged; }

    // Content and viewport edges in the viewport's space.
    void ContentBounds(Vector2& min, Vector2& max) const;
    void ViewBounds(Vector2& min, Vector2& max) const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // One step of the release movement (LateUpdate runs it with the unscaled frame time).
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Advance(lastDelta()); }

private:
    void OnHorizontalScrollbar(float v) { SetNormalizedPosition(v, 0); }
    void OnVerticalScrollbar(float v) { SetNormalizedPosition(v, 1); }
    static float lastDelta();
    RectTransform* viewRect() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    bool ScreenToView(const Vector2& screen, Vector2& local) const;
    void UpdateScrollbars();
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 m_Velocity;
    Vector2 m_PointerStart;
    Vector2 m_ContentStart;
    Vector2 m_PrevPosition;
    bool m_Dragging = false;
    bool m_HasPrev = false;
    Ref<Scrollbar> m_HookedH, m_HookedV;
    WiredEvent<Vector2> m_OnValueChanged;
};

} // namespace engine
