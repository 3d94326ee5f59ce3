/*
 * Turns a rectangle and its texture mapping into triangles for plain, sliced, tiled and partly
 * filled images. Results are appended to `out`, which is never cleared here, so the caller empties
 * it between shapes. Straight shapes end in Quad, which drops empty parts; radial fills become a
 * fan of triangles around a centre chosen by RadialFan. Both y and v grow upwards.
 */
#include "engine/window/UiGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float k_Pi = 3.14159265358979f;

// Maps a point linearly from the rectangle to the texture area: x = 50 in a rectangle from 0 to
// 200 lies at 0.25 of the uv width. A side of zero length gives the start of the range instead of
// a division by zero.
Vector2 UvAt(const Rect& rect, const Rect& uv, const Vector2& p) {
    const float tx = rect.width() != 0.0f ? (p.x - rect.xMin()) / rect.width() : 0.0f;
    const float ty = rect.height() != 0.0f ? (p.y - rect.yMin()) / rect.height() : 0.0f;
    return {uv.xMin() + tx * uv.width(), uv.yMin() + ty * uv.height()};
}

void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
          std::vector<UiCorner>& out) {
    // Sliced relies on this to drop border strips of no width and a middle that the borders have
    // used up.
    if (x1 <= x0 || y1 <= y0) return;
    const UiCorner bl{{x0, y0}, {u0, v0}};
    const UiCorner tl{{x0, y1}, {u0, v1}};
    const UiCorner tr{{x1, y1}, {u1, v1}};
    const UiCorner br{{x1, y0}, {u1, v0}};
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// Where a ray from `c` (inside the rectangle or on its edge) leaves it.
Vector2 Exit(const Rect& rect, const Vector2& c, const Vector2& d) {
    // The ray leaves through whichever side it reaches first, so the smaller distance wins. The
    // 1e-6 threshold matters because the float cosine of 90 degrees is about -4e-8, not 0: from
    // the bottom-left corner straight up, the x distance would come out as 0 and the ray would end
    // where it began.
    constexpr float k_Far = std::numeric_limits<float>::max();
    const float tx =
        d.x > 1e-6f ? (rect.xMax() - c.x) / d.x : (d.x < -1e-6f ? (rect.xMin() - c.x) / d.x : k_Far);
    const float ty =
        d.y > 1e-6f ? (rect.yMax() - c.y) / d.y : (d.y < -1e-6f ? (rect.yMin() - c.y) / d.y : k_Far);
    const float t = std::min(tx, ty);
    return {std::clamp(c.x + d.x * t, rect.xMin(), rect.xMax()),
            std::clamp(c.y + d.y * t, rect.yMin(), rect.yMax())};
}

Vector2 Direction(float degrees) {
    const float r = degrees * k_Pi / 180.0f;
    return {std::cos(r), std::sin(r)};
}

struct Fan {
    Vector2 centre;
    float startDegrees;
    float totalDegrees;
};

// Gives the centre, the angle the fill starts from and the full sweep. The quarter and half fills
// start half a sweep to one side of the inward direction: for Radial90 from the bottom-left,
// clockwise starts at 45 + 45 = 90 degrees and falls to 0, the other way starts at 0 and rises to
// 90.
Fan RadialFan(const Rect& rect, FillMethod method, int origin, bool clockwise) {
    const float x0 = rect.xMin(), x1 = rect.xMax(), y0 = rect.yMin(), y1 = rect.yMax();
    const float mx = (x0 + x1) * 0.5f, my = (y0 + y1) * 0.5f;
    const float turn = clockwise ? 1.0f : -1.0f;
    // Wraps any origin into 0..3, negative ones included: -1 becomes 3 and 5 becomes 1.
    origin = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial90) {
        const Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        const float inward[4] = {45.0f, -45.0f, -135.0f, 135.0f};
        return {corners[origin], inward[origin] + 45.0f * turn, 90.0f};
    }
    if (method == FillMethod::Radial180) {
        const Vector2 edges[4] = {{mx, y0}, {x0, my}, {mx, y1}, {x1, my}};
        const float inward[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        return {edges[origin], inward[origin] + 90.0f * turn, 180.0f};
    }
    const float towards[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    return {{mx, my}, towards[origin], 360.0f};
}

void RadialFill(const Rect& rect, const Rect& uv, FillMethod method, int origin, float amount, bool clockwise,
                std::vector<UiCorner>& out) {
    const Fan fan = RadialFan(rect, method, origin, clockwise);
    // Clockwise on a y-up screen is a falling angle.
    const float sign = clockwise ? -1.0f : 1.0f;
    const float sweep = fan.totalDegrees * amount;
    std::vector<float> steps{0.0f};
    const Vector2 corners[4] = {{rect.xMin(), rect.yMin()},
                                {rect.xMin(), rect.yMax()},
                                {rect.xMax(), rect.yMax()},
                                {rect.xMax(), rect.yMin()}};
    // Each rectangle corner inside the sweep becomes a step of its own; without it a triangle
    // would cut straight across that corner. On a square filled by Radial90 from the bottom-left,
    // the top-right corner lies 45 degrees along, so a full fill is two triangles, 0 to 45 and 45
    // to 90.
    for (const Vector2& corner : corners) {
        const Vector2 d{corner.x - fan.centre.x, corner.y - fan.centre.y};
        // With Radial90 the centre is itself a corner, which has no direction from the centre.
        if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) continue;
        const float degrees = std::atan2(d.y, d.x) * 180.0f / k_Pi;
        const float along =
            std::fmod(std::fmod(sign * (degrees - fan.startDegrees), 360.0f) + 360.0f, 360.0f);
        if (along > 0.0f && along < sweep) steps.push_back(along);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());
    const UiCorner centre{fan.centre, UvAt(rect, uv, fan.centre)};
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        const Vector2 a = Exit(rect, fan.centre, Direction(fan.startDegrees + sign * steps[i]));
        const Vector2 b = Exit(rect, fan.centre, Direction(fan.startDegrees + sign * steps[i + 1]));
        out.push_back(centre);
        out.push_back({a, UvAt(rect, uv, a)});
        out.push_back({b, UvAt(rect, uv, b)});
    }
}

} // namespace

void UiGeometry::Simple(const Rect& rect, const Rect& uv, std::vector<UiCorner>& out) {
    Quad(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(), out);
}

void UiGeometry::Sliced(const Rect& rect, const Rect& uv, Vector4 border, const Vector4& uvBorder,
                        bool fillCenter, std::vector<UiCorner>& out) {
    const float across = border.x + border.z;
    // Both borders shrink by one factor: 30 + 30 on a width of 40 become 20 + 20. The texture
    // borders stay as they are, so the corner art is squashed and not cropped.
    if (across > rect.width() && across > 0.0f) {
        const float f = rect.width() / across;
        border.x *= f;
        border.z *= f;
    }
    const float down = border.y + border.w;
    if (down > rect.height() && down > 0.0f) {
        const float f = rect.height() / down;
        border.y *= f;
        border.w *= f;
    }
    const float xs[4] = {rect.xMin(), rect.xMin() + border.x, rect.xMax() - border.z, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + border.y, rect.yMax() - border.w, rect.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + uvBorder.x, uv.xMax() - uvBorder.z, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uvBorder.y, uv.yMax() - uvBorder.w, uv.yMax()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            Quad(xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1], out);
        }
    }
}

// One quad is enough because the texture repeats: a width of 250 with a tile of 100 gives u = 2.5,
// so the last tile is cut in half. It needs a texture uploaded with repeat wrapping. A tile size
// of zero or less stretches the image once along that axis.
void UiGeometry::Tiled(const Rect& rect, const Vector2& tile, std::vector<UiCorner>& out) {
    const float u = tile.x > 0.0f ? rect.width() / tile.x : 1.0f;
    const float v = tile.y > 0.0f ? rect.height() / tile.y : 1.0f;
    Quad(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax(), 0.0f, 0.0f, u, v, out);
}

void UiGeometry::Filled(const Rect& rect, const Rect& uv, FillMethod method, int origin, float amount,
                        bool clockwise, std::vector<UiCorner>& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        Rect part = rect;
        const bool fromEnd = (origin % 2) == 1;
        if (method == FillMethod::Horizontal) {
            const float w = rect.width() * amount;
            part = Rect(fromEnd ? rect.xMax() - w : rect.xMin(), rect.yMin(), w, rect.height());
        } else {
            const float h = rect.height() * amount;
            part = Rect(rect.xMin(), fromEnd ? rect.yMax() - h : rect.yMin(), rect.width(), h);
        }
        // Texture coordinates are taken from the cut part, so the image is uncovered and not
        // squeezed: a quarter from the left shows u from 0 to 0.25, from the right 0.75 to 1.
        const Vector2 uvMin = UvAt(rect, uv, part.min());
        const Vector2 uvMax = UvAt(rect, uv, part.max());
        Quad(part.xMin(), part.yMin(), part.xMax(), part.yMax(), uvMin.x, uvMin.y, uvMax.x, uvMax.y, out);
        return;
    }
    RadialFill(rect, uv, method, origin, amount, clockwise, out);
}

} // namespace engine
