#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Selectable.h"

namespace engine {

float ScrollRect::lastDelta() { return Time::unscaledDeltaTime(); }

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

void ScrollRect::OnEnable() {
    hasPrev_ = false;
    // Moving a linked scrollbar scrolls the content.
    if (Scrollbar* h = horizontalScrollbar.get()) {
        h->onValueChanged().AddListener(this, &ScrollRect::OnHorizontalScrollbar);
        hookedH_ = h;
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->onValueChanged().AddListener(this, &ScrollRect::OnVerticalScrollbar);
        hookedV_ = v;
    }
    UpdateScrollbars();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
    if (Scrollbar* h = hookedH_.get()) h->onValueChanged().RemoveListener(this, &ScrollRect::OnHorizontalScrollbar);
    if (Scrollbar* v = hookedV_.get()) v->onValueChanged().RemoveListener(this, &ScrollRect::OnVerticalScrollbar);
    hookedH_.reset();
    hookedV_.reset();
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
    if (contentSize <= viewSize) return vmn[axis] > cmn[axis] ? 1.0f : 0.0f;
    return (vmn[axis] - cmn[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 cmn, cmx, vmn, vmx;
    ContentBounds(cmn, cmx);
    ViewBounds(vmn, vmx);
    const float hidden = (cmx[axis] - cmn[axis]) - (vmx[axis] - vmn[axis]);
    const float wantedMin = vmn[axis] - value * hidden;
    const float move = wantedMin - cmn[axis];
    // The move is in view space; content moves in its parent's space (the same scale for a direct child).
    Vector2 pos = c->anchoredPosition();
    if (std::fabs(move) > 0.001f) {
        pos[axis] += move;
        c->anchoredPosition(pos);
        velocity_[axis] = 0.0f;
        UpdateScrollbars();
        onValueChanged_.Invoke(normalizedPosition());
    }
}

void ScrollRect::normalizedPosition(const Vector2& p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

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
            const float anchorEdge = axis == 0 ? vmn[axis] - cmn[axis] : vmx[axis] - cmx[axis];
            offset[axis] = anchorEdge;
            continue;
        }
        const float minOffset = vmn[axis] - cmn[axis];
        const float maxOffset = vmx[axis] - cmx[axis];
        if (minOffset < -0.001f) offset[axis] = minOffset;
        else if (maxOffset > 0.001f) offset[axis] = maxOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        c->anchoredPosition(position);
        UpdateScrollbars();
        onValueChanged_.Invoke(normalizedPosition());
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
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    // From the press, so the content stays under the finger through the drag threshold.
    ScreenToView(e.pressPosition, pointerStart_);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!ScreenToView(e.position, local)) return;
    Vector2 position = contentStart_ + (local - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 vmn, vmx;
        ViewBounds(vmn, vmx);
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, vmx.x - vmn.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, vmx.y - vmn.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::Advance(float dt) {
    RectTransform* c = content.get();
    if (!c || dt <= 0.0f) return;
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && (offset.x != 0.0f || offset.y != 0.0f || velocity_.x != 0.0f || velocity_.y != 0.0f)) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity,
                                                   Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                velocity_[axis] = speed;
            } else if (inertia) {
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && hasPrev_) {
        const Vector2 now = c->anchoredPosition();
        const Vector2 newVelocity = (now - prevPosition_) / dt;
        velocity_ = velocity_ + (newVelocity - velocity_) * Mathf::Clamp01(dt * 10.0f);
    }
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
}

void ScrollRect::UpdateScrollbars() {
    Vector2 cmn, cmx, vmn, vmx;
    ContentBounds(cmn, cmx);
    ViewBounds(vmn, vmx);
    if (Scrollbar* h = horizontalScrollbar.get()) {
        const float cs = cmx.x - cmn.x;
        h->size(cs > 0.0f ? Mathf::Clamp01((vmx.x - vmn.x) / cs) : 1.0f);
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        const float cs = cmx.y - cmn.y;
        v->size(cs > 0.0f ? Mathf::Clamp01((vmx.y - vmn.y) / cs) : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

}  // namespace engine
