/*
 * Evaluates a chain of cubic curves and measures it by summing straight chords. SegmentCount
 * decides which segments exist and SegmentControlPoints picks their four points, wrapping past the
 * last control point; the other methods build on these two. LocalEvaluate turns a segment and
 * parameter into a position and rotation, and Evaluate carries that into world space. GetPoints
 * measures the whole curve once, then has GetPoint walk the segments again for each frame.
 */
#include "ui/geometry/Bezier.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/Transform.h"

namespace Corvane {

// Members initialize in declaration order, and each initializer here reads one declared before it.
// Reordering the fields in the class would make a handle read a value not yet set.
Bezier::Point::Point()
    : inTangentHandle(position + engine::Vector3(0, 0, -1)),
      inTangentTwistHandle(inTangentHandle + engine::Vector3(0, 1, 0)),
      outTangentHandle(position + engine::Vector3(0, 0, 1)),
      outTangentTwistHandle(outTangentHandle + engine::Vector3(0, 1, 0)) {}

// Handles are positions, not offsets, hence the subtractions. Forward runs from the point to its
// out handle, and InRotation runs from the in handle to the point, so both face the direction of
// travel. A default point gives forward (0, 0, 1) and up (0, 1, 0) for both.
engine::Quaternion Bezier::Point::OutRotation() const {
    return engine::Quaternion::LookRotation(outTangentHandle - position,
                                            outTangentTwistHandle - outTangentHandle);
}

engine::Quaternion Bezier::Point::InRotation() const {
    return engine::Quaternion::LookRotation(position - inTangentHandle,
                                            inTangentTwistHandle - inTangentHandle);
}

void Bezier::Point::Reflect(engine::TypeBuilder<Point>& t) {
    t.Field("position", &Point::position);
    t.Field("inTangentHandle", &Point::inTangentHandle);
    t.Field("inTangentTwistHandle", &Point::inTangentTwistHandle);
    t.Field("outTangentHandle", &Point::outTangentHandle);
    t.Field("outTangentTwistHandle", &Point::outTangentTwistHandle);
    t.Field("broken", &Point::broken);
}

Bezier::Bezier() : controlPoints(2) {
    controlPoints[1].position = engine::Vector3(0, 0, 1);
}

void Bezier::Reflect(engine::TypeBuilder<Bezier>& t) {
    t.Base<engine::Behaviour>();
    t.Field("controlPoints", &Bezier::controlPoints);
    t.Field("loop", &Bezier::loop);
}

engine::Vector3 Bezier::BezierPathCalculation(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, const engine::Vector3& p3, float t) {
    // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * u * u * t;
    const float c = 3.0f * u * t * t;
    const float d = t * t * t;
    const auto axis = [&](float v0, float v1, float v2, float v3) {
        return ((a * v0 + b * v1) + c * v2) + d * v3;
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

int Bezier::SegmentCount() const {
    const int n = static_cast<int>(controlPoints.size());
    // Without this test an unlooped empty curve would count -1 segments. Four points give 3
    // segments, or 4 when looped.
    if (n == 0) {
        return 0;
    }
    return loop ? n : n - 1;
}

// The index is not checked here: it must lie in 0 .. SegmentCount() - 1. The modulo matters only
// for the closing segment, where the last point's successor is point 0.
void Bezier::SegmentControlPoints(int index, engine::Vector3& p0, engine::Vector3& p1, engine::Vector3& p2,
                                  engine::Vector3& p3) const {
    const std::size_t n = controlPoints.size();
    const Point& from = controlPoints[static_cast<std::size_t>(index)];
    const Point& to = controlPoints[(static_cast<std::size_t>(index) + 1) % n];
    p0 = from.position;
    p1 = from.outTangentHandle;
    p2 = to.inTangentHandle;
    p3 = to.position;
}

bool Bezier::LocalEvaluate(int index, float t, engine::Matrix4x4& result) const {
    if (index < 0 || index >= SegmentCount()) {
        result = engine::Matrix4x4::identity();
        return false;
    }
    engine::Vector3 p0, p1, p2, p3;
    SegmentControlPoints(index, p0, p1, p2, p3);
    const Point& from = controlPoints[static_cast<std::size_t>(index)];
    const Point& to = controlPoints[(static_cast<std::size_t>(index) + 1) % controlPoints.size()];
    // Orientation is blended between the two end rotations rather than taken from the curve's
    // tangent, so between the ends the frame need not face exactly along the path.
    const engine::Quaternion rotation = engine::Quaternion::Lerp(from.OutRotation(), to.InRotation(), t);
    result =
        engine::Matrix4x4::TRS(BezierPathCalculation(p0, p1, p2, p3, t), rotation, engine::Vector3::one());
    return true;
}

bool Bezier::Evaluate(int index, float t, engine::Matrix4x4& result) const {
    engine::Matrix4x4 local;
    const bool found = LocalEvaluate(index, t, local);
    // For a segment that does not exist, local is the identity, so result becomes the object's own
    // local-to-world matrix.
    result = transform().localToWorldMatrix() * local;
    return found;
}

// Chords join points at equal steps of t; with res = 4 these are 0, 0.25, 0.5, 0.75 and 1. A
// higher res follows bends more closely, and a res of zero or less gives length 0.
float Bezier::GetApproximateLength(const engine::Vector3& p0, const engine::Vector3& p1,
                                   const engine::Vector3& p2, const engine::Vector3& p3, int res) {
    float length = 0.0f;
    for (int s = 0; s < res; ++s) {
        const float a = static_cast<float>(s) / static_cast<float>(res);
        const float b = static_cast<float>(s + 1) / static_cast<float>(res);
        length += engine::Vector3::Distance(BezierPathCalculation(p0, p1, p2, p3, a),
                                            BezierPathCalculation(p0, p1, p2, p3, b));
    }
    return length;
}

float Bezier::SegmentLength(int index, int res) const {
    engine::Vector3 p0, p1, p2, p3;
    SegmentControlPoints(index, p0, p1, p2, p3);
    return GetApproximateLength(p0, p1, p2, p3, res);
}

float Bezier::GetApproximateLength(int res) const {
    float length = 0.0f;
    for (int i = 0; i < SegmentCount(); ++i) {
        length += SegmentLength(i, res);
    }
    return length;
}

// Finds the segment holding the distance by adding up segment lengths. With lengths 2 and 3 and t
// = 0.6, the distance is 3, which falls in the second segment at (3 - 2) / 3 = 0.33. The res must
// be the one used to measure length, or the sums disagree and the end of the curve may be missed.
engine::Matrix4x4 Bezier::GetPoint(float length, float t, int res) const {
    const float distance = length * t;
    float start = 0.0f;
    for (int i = 0; i < SegmentCount() && distance >= 0.0f; ++i) {
        const float segment = SegmentLength(i, res);
        if (distance <= start + segment) {
            engine::Matrix4x4 frame;
            // The share of the segment's length is used directly as its curve parameter. A segment
            // of zero length uses 0, which avoids dividing by zero.
            LocalEvaluate(i, segment > 0.0f ? (distance - start) / segment : 0.0f, frame);
            return frame;
        }
        start += segment;
    }
    return engine::Matrix4x4::identity();
}

std::vector<engine::Matrix4x4> Bezier::GetPoints(int pointCount, int res) const {
    std::vector<engine::Matrix4x4> points;
    if (pointCount <= 0) {
        return points;
    }
    points.reserve(static_cast<std::size_t>(pointCount));
    const float length = GetApproximateLength(res);
    for (int k = 0; k < pointCount; ++k) {
        // Five points get t = 0, 0.25, 0.5, 0.75 and 1; a single point sits at the start, where
        // the formula would divide 0 by 0.
        const float t = pointCount == 1 ? 0.0f : static_cast<float>(k) / static_cast<float>(pointCount - 1);
        points.push_back(GetPoint(length, t, res));
    }
    return points;
}

} // namespace Corvane
