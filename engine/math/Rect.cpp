/*
 * Answers geometric queries on a rectangle: point containment, overlap, conversion to and from
 * normalised coordinates, and text. The hit tests use position and size as stored unless the
 * caller allows inverse sizes, in which case they first reorder the edges through OrderedRect. The
 * conversions never reorder, so normalised 0 is always the stored position.
 */
#include "engine/math/Rect.h"

#include "engine/math/MathText.h"

namespace engine {

namespace {
// x 5 with width -3 spans 5 to 2 and becomes x 2 with width 3.
Rect OrderedRect(const Rect& r) {
    return Rect::MinMaxRect(Mathf::Min(r.xMin(), r.xMax()), Mathf::Min(r.yMin(), r.yMax()),
                            Mathf::Max(r.xMin(), r.xMax()), Mathf::Max(r.yMin(), r.yMax()));
}
} // namespace

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    if (!allowInverse) {
        // With a negative width no x can pass both tests, so the result is false.
        return point.x >= m_X && point.x < m_X + m_Width && point.y >= m_Y && point.y < m_Y + m_Height;
    }
    const Rect r = OrderedRect(*this);
    return r.Contains(point, false);
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect a = allowInverse ? OrderedRect(*this) : *this;
    const Rect b = allowInverse ? OrderedRect(other) : other;
    // For x 0, width 1 against x 1, width 1, the test 1 < 1 fails, so neighbours sharing an edge
    // do not overlap.
    return b.m_X + b.m_Width > a.m_X && b.m_X < a.m_X + a.m_Width && b.m_Y + b.m_Height > a.m_Y &&
           b.m_Y < a.m_Y + a.m_Height;
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, const Vector2& n) {
    return {Mathf::Lerp(rect.m_X, rect.m_X + rect.m_Width, n.x),
            Mathf::Lerp(rect.m_Y, rect.m_Y + rect.m_Height, n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, const Vector2& p) {
    return {Mathf::InverseLerp(rect.m_X, rect.m_X + rect.m_Width, p.x),
            Mathf::InverseLerp(rect.m_Y, rect.m_Y + rect.m_Height, p.y)};
}

std::string Rect::ToString() const {
    return "(x:" + FormatFixed(m_X, 2) + ", y:" + FormatFixed(m_Y, 2) + ", width:" + FormatFixed(m_Width, 2) +
           ", height:" + FormatFixed(m_Height, 2) + ")";
}

} // namespace engine
