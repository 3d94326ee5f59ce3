#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {

// Axis-aligned 2D rectangle from a position (its minimum corner) and a size. The setters of the
// edges (xMin, xMax, ...) move one edge and keep the opposite one. operator== is exact.
class Rect {
public:
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : m_X(x), m_Y(y), m_Width(width), m_Height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : m_X(position.x), m_Y(position.y), m_Width(size.x), m_Height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float x() const { return m_X; }
    void x(float v) { m_X = v; }
    constexpr float y() const { return m_Y; }
    void y(float v) { m_Y = v; }
    constexpr float width() const { return m_Width; }
    void width(float v) { m_Width = v; }
    constexpr float height() const { return m_Height; }
    void height(float v) { m_Height = v; }

    constexpr Vector2 position() const { return {m_X, m_Y}; }
    void position(const Vector2& p) {
        m_X = p.x;
        m_Y = p.y;
    }
    constexpr Vector2 size() const { return {m_Width, m_Height}; }
    void size(const Vector2& s) {
        m_Width = s.x;
        m_Height = s.y;
    }
    constexpr Vector2 center() const { return {m_X + m_Width / 2.0f, m_Y + m_Height / 2.0f}; }
    void center(const Vector2& c) {
        m_X = c.x - m_Width / 2.0f;
        m_Y = c.y - m_Height / 2.0f;
    }

    // x and x + width (so xMin > xMax for a negative width).
    constexpr float xMin() const { return m_X; }
    constexpr float xMax() const { return m_X + m_Width; }
    constexpr float yMin() const { return m_Y; }
    constexpr float yMax() const { return m_Y + m_Height; }
    void xMin(float v) {
        const float oldMax = m_X + m_Width;
        m_X = v;
        m_Width = oldMax - v;
    }
    void xMax(float v) { m_Width = v - m_X; }
    void yMin(float v) {
        const float oldMax = m_Y + m_Height;
        m_Y = v;
        m_Height = oldMax - v;
    }
    void yMax(float v) { m_Height = v - m_Y; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    void min(const Vector2& v) {
        xMin(v.x);
        yMin(v.y);
    }
    void max(const Vector2& v) {
        xMax(v.x);
        yMax(v.y);
    }

    void Set(float x, float y, float width, float height) { *this = Rect(x, y, width, height); }

    // Minimum edges included, maximum edges excluded. A negative size counts only with allowInverse.
    bool Contains(const Vector2& point) const { return Contains(point, false); }
    bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y), false); }
    bool Contains(const Vector2& point, bool allowInverse) const;
    // Open intersection: rectangles that only touch do not overlap.
    bool Overlaps(const Rect& other) const { return Overlaps(other, false); }
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // Point at normalised coordinates (0..1 each, clamped) and back.
    static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized);
    static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);

    // "(x:0.00, y:0.00, width:0.00, height:0.00)".
    std::string ToString() const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

private:
    float m_X = 0.0f;
    float m_Y = 0.0f;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
};

} // namespace engine
