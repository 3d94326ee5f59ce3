/*
 * Evaluates a curve through knots by fraction of its length. Changes to the knots or settings only
 * mark the derived tables stale, and the next evaluation or length query rebuilds them all in
 * Build. Build reduces every spline type to four Bezier control points per curve and measures each
 * curve; Locate then maps a length fraction to a curve and its parameter, and the Bezier helpers
 * work from there. The tables are mutable, so even a const evaluation may write them: threads
 * sharing a spline need them built beforehand.
 */
#include "engine/spline/Spline.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Both the number of chords measured per curve and the size of its lookup table, which has one
// entry more: 65, for 0/64 to 64/64 of the curve's length.
constexpr int k_SamplesPerCurve = 64;

Vector3 BezierPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u) {
    const float v = 1.0f - u;
    const float a = v * v * v;
    const float b = 3.0f * v * v * u;
    const float c = 3.0f * v * u * u;
    const float d = u * u * u;
    return p0 * a + p1 * b + p2 * c + p3 * d;
}

// The derivative is taken by the curve's parameter u, not by length, so its size can vary along a
// curve. With handles at exact thirds of a straight line it is p3 - p0 throughout.
Vector3 BezierDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                         float u) {
    const float v = 1.0f - u;
    return (p1 - p0) * (3.0f * v * v) + (p2 - p1) * (6.0f * v * u) + (p3 - p2) * (3.0f * u * u);
}

} // namespace

void BezierKnot::Reflect(TypeBuilder<BezierKnot>& t) {
    t.Field("position", &BezierKnot::position);
    t.Field("tangentIn", &BezierKnot::tangentIn);
    t.Field("tangentOut", &BezierKnot::tangentOut);
    t.Field("rotation", &BezierKnot::rotation);
}

Spline::Spline(std::vector<BezierKnot> knots, bool closed, SplineType type)
    : m_Knots(std::move(knots)), m_Closed(closed), m_Type(type) {}

const BezierKnot& Spline::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        throw IndexOutOfRangeError("Knot index " + std::to_string(index) + " is outside the spline's " +
                                   std::to_string(Count()) + " knots");
    }
    return m_Knots[static_cast<std::size_t>(index)];
}

// The checked operator[] is called just for its exception, so a bad index leaves the knots and the
// tables as they were.
void Spline::SetKnot(int index, const BezierKnot& knot) {
    (void)(*this)[index];
    m_Knots[static_cast<std::size_t>(index)] = knot;
    m_Dirty = true;
}

void Spline::Add(const BezierKnot& knot) {
    m_Knots.push_back(knot);
    m_Dirty = true;
}

void Spline::Clear() {
    m_Knots.clear();
    m_Dirty = true;
}

void Spline::closed(bool value) {
    m_Closed = value;
    m_Dirty = true;
}

void Spline::type(SplineType value) {
    m_Type = value;
    m_Dirty = true;
}

// Four knots make three curves when open; when closed, a fourth runs from the last knot back to
// the first. Fewer than two knots make none, closed or not.
int Spline::CurveCount() const noexcept {
    const int n = Count();
    if (n < 2) return 0;
    return m_Closed ? n : n - 1;
}

Spline::Segment Spline::SegmentAt(int curve) const {
    const int n = Count();
    const BezierKnot& a = m_Knots[static_cast<std::size_t>(curve)];
    // The modulo takes effect on the closing curve: with 4 knots, curve 3 ends at knot 0.
    const BezierKnot& b = m_Knots[static_cast<std::size_t>((curve + 1) % n)];
    switch (m_Type) {
    case SplineType::Bezier:
        return {a.position, a.position + a.rotation * a.tangentOut, b.position + b.rotation * b.tangentIn,
                b.position};
    case SplineType::Linear:
        // Handles at one and two thirds make the cubic a straight line run at constant speed.
        return {a.position, Vector3::Lerp(a.position, b.position, 1.0f / 3.0f),
                Vector3::Lerp(a.position, b.position, 2.0f / 3.0f), b.position};
    case SplineType::CatmullRom: {
        // Handles from the neighbours; an open end mirrors its one neighbour.
        auto at = [&](int i) -> const Vector3& {
            // Wraps in both directions. With n = 5, index -1 becomes (-1 + 5) % 5 = 4, where %
            // alone would leave -1.
            return m_Knots[static_cast<std::size_t>((i % n + n) % n)].position;
        };
        const int i = curve;
        // On one axis with a at 0 and b at 10, the mirrored neighbour lies at -10, so ma is (10 +
        // 10) * 0.5 = 10, the plain step from a to b.
        const Vector3 before = (m_Closed || i > 0) ? at(i - 1) : a.position * 2.0f - b.position;
        const Vector3 after = (m_Closed || i + 2 < n) ? at(i + 2) : b.position * 2.0f - a.position;
        const Vector3 ma = (b.position - before) * 0.5f;
        const Vector3 mb = (after - a.position) * 0.5f;
        // A cubic's derivative at its end is three times the offset of the handle, so a third of
        // ma gives exactly ma there. The curve before computes the same vector as its mb, which
        // keeps the tangent continuous across the knot.
        return {a.position, a.position + ma / 3.0f, b.position - mb / 3.0f, b.position};
    }
    }
    return {a.position, a.position, b.position, b.position};
}

void Spline::Build() const {
    m_Dirty = false;
    m_Segments.clear();
    m_Lookup.clear();
    m_Starts.clear();
    m_Buckets.clear();
    m_Length = 0.0f;
    const int curves = CurveCount();
    if (curves == 0) return;
    // Per curve: chord lengths at evenly spaced parameters, inverted into the parameter at evenly
    // spaced fractions of the curve's length. Curves are kept apart so a change of speed at a knot
    // does not blur into its neighbours.
    std::vector<float> lengths(k_SamplesPerCurve + 1);
    for (int c = 0; c < curves; ++c) {
        const Segment g = SegmentAt(c);
        m_Segments.push_back(g);
        lengths[0] = 0.0f;
        Vector3 previous = g.p0;
        for (int s = 1; s <= k_SamplesPerCurve; ++s) {
            const Vector3 point =
                BezierPoint(g.p0, g.p1, g.p2, g.p3, static_cast<float>(s) / k_SamplesPerCurve);
            lengths[static_cast<std::size_t>(s)] =
                lengths[static_cast<std::size_t>(s - 1)] + Vector3::Distance(previous, point);
            previous = point;
        }
        const float curveLength = lengths.back();
        m_Starts.push_back(m_Length);
        m_Length += curveLength;
        // The targets grow with k, so j never has to move back and one pass over the chord lengths
        // inverts the whole curve.
        std::size_t j = 0;
        for (int k = 0; k <= k_SamplesPerCurve; ++k) {
            const float target = curveLength * static_cast<float>(k) / k_SamplesPerCurve;
            while (j + 1 < lengths.size() && lengths[j + 1] < target)
                ++j;
            float parameter = static_cast<float>(j);
            if (j + 1 < lengths.size()) {
                const float span = lengths[j + 1] - lengths[j];
                // Interpolates inside chord j: with lengths[10] = 2, lengths[11] = 4 and a target
                // of 3, the parameter is 10.5, stored as 10.5 / 64. A zero span, as on a curve
                // whose points coincide, is kept out of the division.
                parameter += span > 0.0f ? std::clamp((target - lengths[j]) / span, 0.0f, 1.0f) : 0.0f;
            }
            m_Lookup.push_back(std::min(parameter / k_SamplesPerCurve, 1.0f));
        }
    }
    // One start more than there are curves: the total length closes the last curve, so its span is
    // computed like the others.
    m_Starts.push_back(m_Length);
    m_InverseSpans.clear();
    for (int c = 0; c < curves; ++c) {
        const float span = m_Starts[static_cast<std::size_t>(c) + 1] - m_Starts[static_cast<std::size_t>(c)];
        // A curve without length gets 0, so Locate lands on its parameter 0 instead of dividing by
        // zero.
        m_InverseSpans.push_back(span > 0.0f ? 1.0f / span : 0.0f);
    }
    // Four buckets per curve, plus a last one that only t = 1 reaches. Three curves give 13
    // buckets, and t = 0.5 falls in bucket 6.
    m_Buckets.assign(static_cast<std::size_t>(curves) * 4 + 1, 0);
    std::size_t curve = 0;
    for (std::size_t b = 0; b < m_Buckets.size(); ++b) {
        const float distance = m_Length * static_cast<float>(b) / static_cast<float>(m_Buckets.size() - 1);
        // A distance exactly on a knot belongs to the later curve, the same choice as in Locate.
        // The first condition keeps the very end of the spline in the last curve.
        while (curve + 1 < static_cast<std::size_t>(curves) && distance >= m_Starts[curve + 1])
            ++curve;
        m_Buckets[b] = static_cast<std::uint32_t>(curve);
    }
}

// Requires built tables with at least one segment; the callers test for both before coming here.
void Spline::Locate(float t, std::size_t& curve, float& local) const {
    const float fraction = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float distance = fraction * m_Length;
    // The curve: the one a bucket of the length starts in, or a later one when a knot lies inside it.
    const std::size_t bucket = static_cast<std::size_t>(fraction * static_cast<float>(m_Buckets.size() - 1));
    std::size_t c = m_Buckets[bucket];
    while (c + 1 < m_Segments.size() && distance >= m_Starts[c + 1])
        ++c;
    float f = (distance - m_Starts[c]) * m_InverseSpans[c];
    f = (f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f)) * k_SamplesPerCurve;
    // At the end of a curve f is 64. Capping i at 63 keeps table[i + 1] inside this curve's
    // entries, and the weight f - i becomes 1, which yields the last entry.
    const int i = std::min(static_cast<int>(f), k_SamplesPerCurve - 1);
    const float* table = m_Lookup.data() + c * (k_SamplesPerCurve + 1);
    curve = c;
    local = table[i] + (table[i + 1] - table[i]) * (f - static_cast<float>(i));
}

float Spline::CurveParameter(float t) const {
    if (m_Dirty) Build();
    if (m_Segments.empty()) return 0.0f;
    std::size_t curve = 0;
    float local = 0.0f;
    Locate(t, curve, local);
    // Curve 2 at parameter 0.25 gives 2.25. The fraction is the Bezier parameter, not a share of
    // the curve's length.
    return static_cast<float>(curve) + local;
}

void Spline::Evaluate(float t, Vector3& position, Vector3& tangent) const {
    if (m_Dirty) Build();
    if (m_Segments.empty()) {
        position = m_Knots.empty() ? Vector3::zero() : m_Knots.front().position;
        tangent = Vector3::zero();
        return;
    }
    std::size_t curve = 0;
    float local = 0.0f;
    Locate(t, curve, local);
    const Segment& g = m_Segments[curve];
    position = BezierPoint(g.p0, g.p1, g.p2, g.p3, local);
    tangent = BezierDerivative(g.p0, g.p1, g.p2, g.p3, local);
}

Vector3 Spline::EvaluatePosition(float t) const {
    if (m_Dirty) Build();
    if (m_Segments.empty()) return m_Knots.empty() ? Vector3::zero() : m_Knots.front().position;
    std::size_t curve = 0;
    float local = 0.0f;
    Locate(t, curve, local);
    const Segment& g = m_Segments[curve];
    return BezierPoint(g.p0, g.p1, g.p2, g.p3, local);
}

Vector3 Spline::EvaluateTangent(float t) const {
    Vector3 position, tangent;
    Evaluate(t, position, tangent);
    return tangent;
}

// The length is a sum of straight chords, so on bends it comes out slightly below the true arc
// length.
float Spline::GetLength() const {
    if (m_Dirty) Build();
    return m_Length;
}

// Only the source data is reflected. The tables are rebuilt on first use after loading, since
// OnAfterDeserialize marks them stale.
void Spline::Reflect(TypeBuilder<Spline>& t) {
    t.Field("knots", &Spline::m_Knots);
    t.Field("closed", &Spline::m_Closed);
    t.Field("type", &Spline::m_Type);
}

} // namespace engine
