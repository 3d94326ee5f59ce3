#pragma once
#include "engine/assets/ISerializationCallbackReceiver.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

// A point of a spline: a position and a rotation, with the Bezier handles on either side in the
// knot's own space (turned by its rotation).
struct BezierKnot {
    Vector3 position;
    Vector3 tangentIn;
    Vector3 tangentOut;
    Quaternion rotation;

    static void Reflect(TypeBuilder<BezierKnot>& t);
};

// How the curve passes the knots: cubic Bezier with the knots' handles, Catmull-Rom through the
// positions (handles from the neighbours), or straight lines.
enum class SplineType { Bezier = 0, CatmullRom = 1, Linear = 2 };
ZR_ENUM(SplineType, "engine::SplineType", Bezier, CatmullRom, Linear)

// A curve through knots, in its own space. Evaluation takes t in [0, 1] as the fraction of the
// curve's length (measured by a table built when the knots change), so equal steps of t are equal
// distances along it.
class Spline : public ISerializationCallbackReceiver {
public:
    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots, bool closed = false, SplineType type = SplineType::Bezier);

    int Count() const noexcept { return static_cast<int>(m_Knots.size()); }
    const std::vector<BezierKnot>& knots() const noexcept { return m_Knots; }
    // Throws IndexOutOfRangeError outside [0, Count).
    const BezierKnot& operator[](int index) const;
    void SetKnot(int index, const BezierKnot& knot);
    void Add(const BezierKnot& knot);
    void Clear();
    bool closed() const noexcept { return m_Closed; }
    void closed(bool value);
    SplineType type() const noexcept { return m_Type; }
    void type(SplineType value);

    // Position and derivative along the curve at the length fraction t (clamped to [0, 1]). An empty
    // spline gives zero; a single knot its position and a zero tangent.
    Vector3 EvaluatePosition(float t) const;
    Vector3 EvaluateTangent(float t) const;
    void Evaluate(float t, Vector3& position, Vector3& tangent) const;
    float GetLength() const;
    // The curve's own parameter (curve index + fraction within it) at the length fraction t.
    float CurveParameter(float t) const;

    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override { m_Dirty = true; }

    static void Reflect(TypeBuilder<Spline>& t);

private:
    struct Segment {
        Vector3 p0, p1, p2, p3; // Bezier control points
    };

    int CurveCount() const noexcept;
    Segment SegmentAt(int curve) const;
    void Build() const;
    // The curve and its own parameter at the length fraction t (the tables built).
    void Locate(float t, std::size_t& curve, float& local) const;

    std::vector<BezierKnot> m_Knots;
    bool m_Closed = false;
    SplineType m_Type = SplineType::Bezier;

    // Derived: the control points per curve, where each curve starts along the length, and per
    // curve the parameter at evenly spaced fractions of its length.
    mutable bool m_Dirty = true;
    mutable std::vector<Segment> m_Segments;
    mutable std::vector<float> m_Starts;
    mutable std::vector<float> m_InverseSpans;
    mutable std::vector<std::uint32_t> m_Buckets; // the curve each quarter-curve stretch of length starts in
    mutable std::vector<float> m_Lookup;
    mutable float m_Length = 0.0f;
};

} // namespace engine
