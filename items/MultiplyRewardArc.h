#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

// A needle that sweeps back and forth along an arc over a screen rectangle; the arc is cut into weighted
// segments, each with a reward multiplier, and stopping the sweep leaves the multiplier under the needle.
class MultiplyRewardArc : public engine::Behaviour {
public:
    struct SegmentInfo {
        float weight = 0.0f;
        float multiplier = 0.0f;

        static void Reflect(engine::TypeBuilder<SegmentInfo>& t);
    };

    // Restarts the sweep from the arc's left end.
    virtual void StartRun();
    // The sweep ends at its next step; the needle and the result stay where they are.
    virtual void StopRun();

    float MultiplierResult() const noexcept { return multiplierResult; }
    bool IsRunning() const noexcept { return isRunning; }

    // Quadratic Bezier point, t clamped to [0, 1].
    static engine::Vector3 GetBezierPos(const engine::Vector3& start, const engine::Vector3& mid,
                                        const engine::Vector3& end, float t);
    // The needle's up direction at t: square to the arc, on the side away from the arc's start.
    static engine::Vector3 GetNormalAtBezierPoint(const engine::Vector3& start, const engine::Vector3& mid,
                                                  const engine::Vector3& end, float t);
    // The multiplier of the segment at arc position a; `fallback` when no segment holds a.
    float MultiplierAt(float a, float fallback) const;

    void SetArcBound(engine::Ref<engine::RectTransform> bound) { arcBound = std::move(bound); }
    void SetArrow(engine::Ref<engine::Image> arrow) { arrowImg = std::move(arrow); }
    void SetSegments(std::vector<SegmentInfo> list) { segments = std::move(list); }
    void SetRunSpeed(float speed) noexcept { runSpeed = speed; }
    void SetRunCurve(engine::AnimationCurve curve) { runCurve = std::move(curve); }

    static void Reflect(engine::TypeBuilder<MultiplyRewardArc>& t);

protected:
    virtual engine::Routine CR_StartRun();

    engine::Ref<engine::RectTransform> arcBound;
    std::vector<SegmentInfo> segments;
    engine::Ref<engine::Image> arrowImg;
    float runSpeed = 0.0f;
    engine::AnimationCurve runCurve;
    bool isRunning = false;
    float multiplierResult = 1.0f;

private:
    struct Arc {
        engine::Vector3 start;
        engine::Vector3 mid;
        engine::Vector3 end;
    };

    Arc MeasureArc() const;
    void PlaceArrow(const Arc& arc, float a);
    static float PingPong01(float s);

    engine::RoutineHandle m_RunRoutine;
};
