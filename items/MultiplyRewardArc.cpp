/*
 * Sweeps a needle back and forth along a quadratic Bezier arc and keeps the reward multiplier that
 * lies under it. StartRun launches a routine that adds up frame time, folds it into a position
 * between 0 and 1 and shapes that with runCurve. PlaceArrow and MultiplierAt receive the same
 * position, so needle and result agree. The arc is measured once per run; a rectangle that moves
 * during a sweep is followed from the next StartRun on.
 */
#include "items/MultiplyRewardArc.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {
// How far along the arc the needle looks for its direction.
constexpr float k_DirectionStep = 0.01f;
} // namespace

void MultiplyRewardArc::StartRun() {
    // The earlier routine has to go first: both would share isRunning, so one that StopRun had
    // just told to end would see the flag true again and keep moving the needle.
    if (m_RunRoutine) {
        StopRoutine(m_RunRoutine);
    }
    m_RunRoutine = StartRoutine(CR_StartRun());
}

void MultiplyRewardArc::StopRun() {
    isRunning = false;
}

engine::Vector3 MultiplyRewardArc::GetBezierPos(const engine::Vector3& start, const engine::Vector3& mid,
                                                const engine::Vector3& end, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Two nested interpolations. With start (0, 0), mid (1, 2) and end (2, 0), t = 0.5 gives p
    // (0.5, 1), q (1.5, 1) and the point (1, 1): the arc rises only half way to mid.
    const engine::Vector3 p = engine::Vector3::Lerp(start, mid, t);
    const engine::Vector3 q = engine::Vector3::Lerp(mid, end, t);
    return engine::Vector3::Lerp(p, q, t);
}

engine::Vector3 MultiplyRewardArc::GetNormalAtBezierPoint(const engine::Vector3& start,
                                                          const engine::Vector3& mid,
                                                          const engine::Vector3& end, float t) {
    // The neighbour is taken on the side that stays inside the arc, and the direction always points
    // back toward the start, so the needle never flips halfway.
    const engine::Vector3 here = GetBezierPos(start, mid, end, t);
    // At t = 1 a step forward would be clamped onto the same point and leave no direction, so the
    // second half steps back, here to 0.99.
    const bool firstHalf = t <= 0.5f;
    const engine::Vector3 other =
        GetBezierPos(start, mid, end, firstHalf ? t + k_DirectionStep : t - k_DirectionStep);
    const engine::Vector3 direction = firstHalf ? here - other : other - here;
    // With forward as (0, 0, 1), a direction of (-1, 0, 0) gives the up vector (0, 1, 0).
    return engine::Vector3::Cross(direction, engine::Vector3::forward()).normalized();
}

float MultiplyRewardArc::MultiplierAt(float a, float fallback) const {
    float total = 0.0f;
    for (const SegmentInfo& segment : segments) {
        total += segment.weight;
    }
    // Guards the division below: no segments, or weights that add up to zero, leave nothing to
    // choose from.
    if (!(total > 0.0f)) {
        return fallback;
    }
    float covered = 0.0f;
    for (const SegmentInfo& segment : segments) {
        covered += segment.weight / total;
        // Weights 1, 2, 1 end their segments at 0.25, 0.75 and 1. Position 0.5 falls in the
        // second; 0.25 still belongs to the first, because the upper edge is included.
        if (a <= covered) {
            return segment.multiplier;
        }
    }
    return fallback;
}

engine::Routine MultiplyRewardArc::CR_StartRun() {
    isRunning = true;
    const Arc arc = MeasureArc();
    float sweep = 0.0f;
    while (isRunning) {
        sweep += engine::Time::deltaTime() * runSpeed;
        const float a = runCurve.Evaluate(PingPong01(sweep));
        PlaceArrow(arc, a);
        // The current result doubles as the fallback, so a position that no segment holds keeps
        // the last multiplier.
        multiplierResult = MultiplierAt(a, multiplierResult);
        co_yield engine::NextFrame{};
    }
}

MultiplyRewardArc::Arc MultiplyRewardArc::MeasureArc() const {
    engine::Vector3 corners[4];
    if (const engine::RectTransform* bound = arcBound.get()) {
        bound->GetWorldCorners(corners);
    }
    const engine::Vector3 own = transform().position();
    const engine::Vector3& bottomLeft = corners[0];
    const engine::Vector3& topLeft = corners[1];
    const engine::Vector3& bottomRight = corners[3];
    // The control point takes its x from this object and its height from the rectangle's top edge;
    // all three points share this object's z, which keeps the arc flat.
    return Arc{
        {bottomLeft.x, bottomLeft.y, own.z}, {own.x, topLeft.y, own.z}, {bottomRight.x, bottomLeft.y, own.z}};
}

void MultiplyRewardArc::PlaceArrow(const Arc& arc, float a) {
    engine::Image* arrow = arrowImg.get();
    if (arrow == nullptr) {
        return;
    }
    const engine::Vector3 up = GetNormalAtBezierPoint(arc.start, arc.mid, arc.end, a);
    arrow->transform().position(GetBezierPos(arc.start, arc.mid, arc.end, a));
    arrow->transform().rotation(engine::Quaternion::LookRotation(engine::Vector3::forward(), up));
}

float MultiplyRewardArc::PingPong01(float s) {
    // Wraps s into [0, 2], then folds the upper half back: 1.25 gives 0.75 and 2.5 gives 0.5.
    // Using floor makes negative values wrap too, so -0.5 becomes 1.5 and then 0.5.
    const float r = std::clamp(s - std::floor(s / 2.0f) * 2.0f, 0.0f, 2.0f);
    return 1.0f - std::fabs(r - 1.0f);
}

void MultiplyRewardArc::SegmentInfo::Reflect(engine::TypeBuilder<SegmentInfo>& t) {
    t.Field("weight", &SegmentInfo::weight);
    t.Field("multiplier", &SegmentInfo::multiplier);
}

void MultiplyRewardArc::Reflect(engine::TypeBuilder<MultiplyRewardArc>& t) {
    t.Base<engine::Behaviour>();
    t.Field("arcBound", &MultiplyRewardArc::arcBound).Protected();
    t.Field("segments", &MultiplyRewardArc::segments).Protected();
    t.Field("arrowImg", &MultiplyRewardArc::arrowImg).Protected();
    t.Field("runSpeed", &MultiplyRewardArc::runSpeed).Protected();
    t.Field("runCurve", &MultiplyRewardArc::runCurve).Protected();
    t.Field("isRunning", &MultiplyRewardArc::isRunning).Protected();
    t.Field("multiplierResult", &MultiplyRewardArc::multiplierResult).Protected();
    t.Method("StartRun", &MultiplyRewardArc::StartRun);
    t.Method("StopRun", &MultiplyRewardArc::StopRun);
}
