#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

#include <vector>

namespace Corvane {

// A chain of cubic Bezier segments in the object's local space. Segment i runs from control point i
// to point i + 1 (and, when looped, from the last point back to the first), with the leaving point's
// out handle and the arriving point's in handle as its inner control points. Each point's twist
// handles give the up direction, so every place on the curve has a frame.
class Bezier : public engine::Behaviour {
public:
    class Point {
    public:
        // At the origin, handles one unit back and forward along z, twists one unit above them.
        Point();

        engine::Vector3 position;
        engine::Vector3 inTangentHandle;
        engine::Vector3 inTangentTwistHandle;
        engine::Vector3 outTangentHandle;
        engine::Vector3 outTangentTwistHandle;
        bool broken = false;

        const engine::Vector3& InTangentPosition() const noexcept { return inTangentHandle; }
        const engine::Vector3& OutTangentPosition() const noexcept { return outTangentHandle; }
        engine::Quaternion OutRotation() const;
        engine::Quaternion InRotation() const;

        static void Reflect(engine::TypeBuilder<Point>& t);
    };

    // Two points: the origin and (0, 0, 1), both with the handles of a point at the origin.
    Bezier();

    std::vector<Point> controlPoints;
    bool loop = false;

    // ((u³·p0 + 3u²t·p1) + 3ut²·p2) + t³·p3 with u = 1 - t; t is not clamped.
    static engine::Vector3 BezierPathCalculation(const engine::Vector3& p0, const engine::Vector3& p1,
                                                 const engine::Vector3& p2, const engine::Vector3& p3,
                                                 float t);

    // Segments that exist: 0 .. n-2, and n-1 when looped.
    int SegmentCount() const;
    // The frame of segment `index` at `t` in local space; false with the identity for a segment
    // that does not exist.
    bool LocalEvaluate(int index, float t, engine::Matrix4x4& result) const;
    // The same frame in world space.
    bool Evaluate(int index, float t, engine::Matrix4x4& result) const;
    // The sum of the segment lengths, each of `res` straight pieces (the closing segment of a
    // looped curve included).
    float GetApproximateLength(int res) const;
    // `pointCount` frames spread evenly by length from the start of the curve to its end.
    std::vector<engine::Matrix4x4> GetPoints(int pointCount, int res) const;
    // The four control points of an existing segment.
    void SegmentControlPoints(int index, engine::Vector3& p0, engine::Vector3& p1, engine::Vector3& p2,
                              engine::Vector3& p3) const;

    static void Reflect(engine::TypeBuilder<Bezier>& t);

private:
    // The frame at `t` × `length` along the curve; the identity when no segment holds that distance.
    engine::Matrix4x4 GetPoint(float length, float t, int res) const;
    static float GetApproximateLength(const engine::Vector3& p0, const engine::Vector3& p1,
                                      const engine::Vector3& p2, const engine::Vector3& p3, int res);
    float SegmentLength(int index, int res) const;
};

} // namespace Corvane
