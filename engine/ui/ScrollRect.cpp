/*
 * Scrolls a content rectangle inside a view by dragging, inertia, linked scrollbars or a
 * normalized position. Content and view are compared as boxes in the view's space, and
 * CalculateOffset turns that comparison into the correction that brings the content back within
 * bounds. Drag events place the content from the position remembered at the start, while Advance
 * handles release motion and, during a drag, measures the velocity that motion will use. Position
 * changes made here refresh the scrollbars and then notify listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Selectable.h"

namespace engine {

float ScrollRect::lastDelta() {
    return Time::unscaledDeltaTime();
}

// Falls back to this object's own rectangle. The result is null if that is not a rect transform,
// so callers check it.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

void ScrollRect::OnEnable() {
    // Forgets the last sampled position, so movement that happened while disabled is not read as
    // velocity.
    m_HasPrev = false;
    // Moving a linked scrollbar scrolls the content.
    if (Scrollbar* h = horizontalScrollbar.get()) {
        h->onValueChanged().AddListener(this, &ScrollRect::OnHorizontalScrollbar);
        // Remembers the bar actually listened to, so OnDisable unhooks that one even if the field
        // has been pointed elsewhere since.
        m_HookedH = h;
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->onValueChanged().AddListener(this, &ScrollRect::OnVerticalScrollbar);
        m_HookedV = v;
    }
    UpdateScrollbars();
}

void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = Vector2::zero();
    if (Scrollbar* h = m_HookedH.get())
        h->onValueChanged().RemoveListener(this, &ScrollRect::OnHorizontalScrollbar);
    if (Scrollbar* v = m_HookedV.get())
        v->onValueChanged().RemoveListener(this, &ScrollRect::OnVerticalScrollbar);
    m_HookedH.reset();
    m_HookedV.reset();
}

void ScrollRect::ViewBounds(Vector2& mn, Vector2& mx) const {
    RectTransform* v = viewRect();
    if (!v) {
        mn = mx = Vector2::zero();
        return;
    }
    mn = v->rectMin();
    mx = mn + v->rectSize();
}

void ScrollRect::ContentBounds(Vector2& mn, Vector2& mx) const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) {
        mn = mx = Vector2::zero();
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    const Matrix4x4 toView = v->worldToLocalMatrix();
    Vector3 lo = toView.MultiplyPoint3x4(corners[0]), hi = lo;
    // All four corners are folded in, so rotated or scaled content yields its enclosing box in
    // view space.
    for (const auto& corner : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(corner);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    mn = {lo.x, lo.y};
    mx = {hi.x, hi.y};
}

float ScrollRect::NormalizedPosition(int axis) const {
    Vector2 cmn, cmx, vmn, vmx;
    ContentBounds(cmn, cmx);
    ViewBounds(vmn, vmx);
    const float contentSize = cmx[axis] - cmn[axis];
    const float viewSize = vmx[axis] - vmn[axis];
    // Content that fits has no scroll range, and dividing by it could be a division by zero, so
    // the answer is just one end or the other.
    if (contentSize <= viewSize) return vmn[axis] > cmn[axis] ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, 50 of the 200 hidden units lie before
    // the view, giving 0.25. Vertically, 0 shows the bottom and 1 the top.
    return (vmn[axis] - cmn[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 cmn, cmx, vmn, vmx;
    ContentBounds(cmn, cmx);
    ViewBounds(vmn, vmx);
    const float hidden = (cmx[axis] - cmn[axis]) - (vmx[axis] - vmn[axis]);
    // The inverse of NormalizedPosition: 0.25 with 200 hidden units puts the content's start 50
    // before the view's. The value is not clamped, so one outside 0 to 1 moves the content past
    // its bounds.
    const float wantedMin = vmn[axis] - value * hidden;
    const float move = wantedMin - cmn[axis];
    // The move is in view space; content moves in its parent's space (the same scale for a direct child).
    Vector2 pos = c->anchoredPosition();
    if (std::fabs(move) > 0.001f) {
        pos[axis] += move;
        c->anchoredPosition(pos);
        // Stops any glide on this axis, which would otherwise carry the content away from the
        // requested position.
        m_Velocity[axis] = 0.0f;
        UpdateScrollbars();
        m_OnValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::normalizedPosition(const Vector2& p) {
    // The axes are applied one after the other, so listeners can be called twice, the first time
    // with only x moved.
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

// Returns the shift that would bring the content back within bounds if it were first moved by
// `delta`; nothing is moved here. With a view from 0 to 100 and content from 0 to 300, a delta of
// 20 leaves a gap at the start and returns -20. A locked axis and unrestricted movement return 0.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 cmn, cmx, vmn, vmx;
    ContentBounds(cmn, cmx);
    ViewBounds(vmn, vmx);
    cmn += delta;
    cmx += delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        // Content smaller than the view rests at the view's start (left / top).
        const float contentSize = cmx[axis] - cmn[axis];
        const float viewSize = vmx[axis] - vmn[axis];
        if (contentSize < viewSize) {
            // Vertical coordinates grow upwards, so the top is the maximum edge, while the left is
            // the minimum edge.
            const float anchorEdge = axis == 0 ? vmn[axis] - cmn[axis] : vmx[axis] - cmx[axis];
            offset[axis] = anchorEdge;
            continue;
        }
        const float minOffset = vmn[axis] - cmn[axis];
        const float maxOffset = vmx[axis] - cmx[axis];
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result grows ever more slowly and stays below the view size: 100 units of overstretch in
    // a view of 100 give about 35.5. The sign of the input is kept.
    return (1.0f - 1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // A locked axis keeps its current coordinate, so a sideways drag cannot move content that
    // scrolls only vertically.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->anchoredPosition(position);
        // Runs after the position is written, because the bars are computed from the content's
        // actual bounds.
        UpdateScrollbars();
        m_OnValueChanged.Invoke(normalizedPosition());
    }
}

bool ScrollRect::ScreenToView(const Vector2& screen, Vector2& local) const {
    RectTransform* v = viewRect();
    if (!v) return false;
    const Vector3 p = v->InverseTransformPoint({screen.x, screen.y, 0.0f});
    local = {p.x, p.y};
    return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    m_Velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    // From the press, so the content stays under the finger through the drag threshold.
    ScreenToView(e.pressPosition, m_PointerStart);
    m_ContentStart = content->anchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_Dragging || e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!ScreenToView(e.position, local)) return;
    // Measured from the start of the drag rather than added up per event, so earlier corrections
    // and rubber resistance do not accumulate.
    Vector2 position = m_ContentStart + (local - m_PointerStart);
    // CalculateOffset works from where the content is now, so it is given the difference to the
    // wanted position.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 vmn, vmx;
        ViewBounds(vmn, vmx);
        // The offset has already pulled the content back to its edge, and subtracting the damped,
        // same-signed stretch lets it out again in part. A pull 100 past the edge of a view of 100
        // shows as about 35.5. Clamped movement skips this and stops at the edge.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, vmx.x - vmn.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, vmx.y - vmn.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    m_Dragging = false;
}

void ScrollRect::Advance(float dt) {
    RectTransform* c = content.get();
    // A zero or negative step is dropped, which also protects the division by `dt` below.
    if (!c || dt <= 0.0f) return;
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!m_Dragging &&
        (offset.x != 0.0f || offset.y != 0.0f || m_Velocity.x != 0.0f || m_Velocity.y != 0.0f)) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = m_Velocity[axis];
                // Springs towards the edge, starting from the current velocity, so content that
                // glides out of bounds slows and returns without a jump.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                                   elasticity, Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                m_Velocity[axis] = speed;
            } else if (inertia) {
                // The rate is the share of velocity kept per second, and the power makes the decay
                // independent of frame length. A rate of 0.25 over half a second keeps 0.5.
                m_Velocity[axis] *= std::pow(decelerationRate, dt);
                // Decay alone would never quite reach zero, so speeds below one unit per second
                // are cut off to end the glide.
                if (std::fabs(m_Velocity[axis]) < 1.0f) m_Velocity[axis] = 0.0f;
                position[axis] += m_Velocity[axis] * dt;
            } else {
                m_Velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && inertia && m_HasPrev) {
        const Vector2 now = c->anchoredPosition();
        const Vector2 newVelocity = (now - m_PrevPosition) / dt;
        // Blends towards the measured speed so one uneven frame does not decide the throw. A step
        // of 0.02 seconds takes 20% of the difference, and steps of 0.1 or longer take all of it.
        m_Velocity = m_Velocity + (newVelocity - m_Velocity) * Mathf::Clamp01(dt * 10.0f);
    }
    // Sampled even when no drag is running, so the first step of a drag compares against a recent
    // position.
    m_PrevPosition = c->anchoredPosition();
    m_HasPrev = true;
}

void ScrollRect::UpdateScrollbars() {
    Vector2 cmn, cmx, vmn, vmx;
    ContentBounds(cmn, cmx);
    ViewBounds(vmn, vmx);
    if (Scrollbar* h = horizontalScrollbar.get()) {
        const float cs = cmx.x - cmn.x;
        // The handle shows the visible share of the content: a view of 100 over content of 300
        // gives a third. Empty or missing content counts as fully visible and avoids a division by
        // zero.
        h->size(cs > 0.0f ? Mathf::Clamp01((vmx.x - vmn.x) / cs) : 1.0f);
        // The value is set without notifying, since this component listens to the same bar and
        // would otherwise be asked to scroll again by its own update.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        const float cs = cmx.y - cmn.y;
        v->size(cs > 0.0f ? Mathf::Clamp01((vmx.y - vmn.y) / cs) : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

} // namespace engine
