/*
 * Creates, converts and blends rotations held as quaternions. Most results pass through the static
 * Normalize, which falls back to the identity when the length cannot be divided by. LookRotation
 * builds three perpendicular axes and hands them to FromBasis, or falls back to FromToRotation
 * when up gives no usable side axis. RotateTowards measures the gap with Angle and then steps
 * along it with SlerpUnclamped. Angles are in degrees at the interface and radians inside, with
 * the trigonometry done mostly in double.
 */
#include "engine/math/Quaternion.h"

#include "engine/base/Error.h"
#include "engine/math/MathText.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float k_DotThreshold = 1.0f - 0.000001f;
constexpr double k_Deg2RadD = 3.14159265358979323846 / 180.0;
constexpr double k_Rad2DegD = 180.0 / 3.14159265358979323846;

// Angle in degrees wrapped into [0, 360).
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next step makes it 270.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    auto result = static_cast<float>(wrapped);
    // Narrowing can round up to the excluded end: -1e-9 wraps to 359.999999999, which becomes
    // 360.0f as a float.
    if (result >= 360.0f) result = 0.0f;
    return result + 0.0f; // turns -0 into +0
}

// Quaternion of an orthonormal basis given as the columns (right, up, forward).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // Matrix m[row][col] with columns r, u, f.
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    // Each branch divides by four times the component it takes from the diagonal, and the tests
    // choose one that is well away from zero. The identity has trace 3, so s = 4 and qw = 1. A
    // half turn about z has trace -1 and qw = 0, so it must go to the last branch, where s = 4 and
    // qz = 1.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize(
        {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

} // namespace

// The cast is only used to read, so a const object is not changed.
float Quaternion::operator[](int index) const {
    // One bounds-checked table of components, shared with the writable form.
    return const_cast<Quaternion&>(*this)[index];
}

float& Quaternion::operator[](int index) {
    switch (index) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw IndexOutOfRangeError("Invalid Quaternion index!");
    }
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // Half angles, because a quaternion holds the sine and cosine of half the turn: Euler(90, 0,
    // 0) gives about (0.7071, 0, 0, 0.7071).
    const double hx = ex * k_Deg2RadD * 0.5, hy = ey * k_Deg2RadD * 0.5, hz = ez * k_Deg2RadD * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz expanded.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = Normalize(*this);
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Entries of the rotation matrix R = Ry * Rx * Rz.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // This is |cos x|, never negative, so x comes out between -90 and 90 before wrapping. Angles
    // outside that range return as an equivalent triple: Euler(100, 0, 0) reads back as about (80,
    // 180, 180).
    const double cosX = std::hypot(m02, m22);
    // atan2 stays accurate near +-90 degrees, where asin of a rounded sine would not.
    const double ax = std::atan2(-m12, cosX);
    // Looking straight up or down, y and z turn about the same axis: y takes the whole turn.
    const double ay = cosX > 1e-6 ? std::atan2(m02, m22) : std::atan2(-m20, m00);
    // z from what is left of R once y and x are undone, so the three angles always rebuild R
    // even where y alone is poorly determined.
    const double sx = std::sin(ax), cx = std::cos(ax), sy = std::sin(ay), cy = std::cos(ay);
    // With y undone, the first column of Rx * Rz is (cos z, cos x * sin z, sin x * sin z). cz is
    // its first entry, and sz combines the other two using cos x and sin x.
    const double cz = cy * m00 - sy * m20;
    const double sz = sy * sx * m00 + cx * m10 + cy * sx * m20;
    const double az = std::atan2(sz, cz);
    return {WrapDegrees(ax * k_Rad2DegD), WrapDegrees(ay * k_Rad2DegD), WrapDegrees(az * k_Rad2DegD)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    const double length =
        std::sqrt(static_cast<double>(axis.x) * axis.x + static_cast<double>(axis.y) * axis.y +
                  static_cast<double>(axis.z) * axis.z);
    // Written as a negated comparison so that a NaN length also gives the identity.
    if (!(length > 1e-12)) return identity();
    const double half = angleDegrees * k_Deg2RadD * 0.5;
    // Dividing by the length here normalises the axis in the same step.
    const double s = std::sin(half) / length;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

// The angle runs from 0 to 360 and is not reduced to the shorter way round. (0, 0.7071, 0, 0.7071)
// gives 90 about up, while its negation, the same rotation, gives 270 about down.
void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    const Quaternion q = Normalize(*this);
    const double cosHalf = std::clamp(static_cast<double>(q.w), -1.0, 1.0);
    angleDegrees = static_cast<float>(2.0 * std::acos(cosHalf) * k_Rad2DegD);
    const double s = std::sqrt(1.0 - cosHalf * cosHalf);
    // At almost no turn, or a full one, the vector part is too small to give a direction, so a
    // fixed unit axis stands in.
    if (s < 1e-6) {
        axis = Vector3::right();
    } else {
        axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
    }
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) return identity();
    Vector3 r = Vector3::Cross(upwards.normalized(), f);
    // With up along forward the cross product vanishes and leaves no side axis to normalise.
    if (r.magnitude() <= 1e-6f) return FromToRotation(Vector3::forward(), f);
    r = r.normalized();
    // The up axis is recomputed from f and r because upwards need not be perpendicular to forward,
    // and FromBasis needs an orthonormal basis.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // The first cross product vanishes when from lies along the x axis, so up is used instead.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length 2 sin(h) cos(h) and 1 + d is 2 cos(h) squared, where h is half
    // the angle, so normalising removes the shared 2 cos(h) and no trigonometry is needed. Right
    // to up gives (0, 0, 1, 1), then (0, 0, 0.7071, 0.7071). The shared factor nears zero for
    // opposite vectors, hence the branch above.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign is dropped. The cap keeps rounding from pushing
    // acos out of its domain. The threshold makes gaps under about 0.16 degrees read as 0.
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return dot > k_DotThreshold ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    double ax = a.x, ay = a.y, az = a.z, aw = a.w;
    double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    double cosTheta = ax * bx + ay * by + az * bz + aw * bw;
    // Negating b keeps its rotation but puts it on the nearer side, so the blend takes the short
    // way round.
    if (cosTheta < 0.0) {
        bx = -bx;
        by = -by;
        bz = -bz;
        bw = -bw;
        cosTheta = -cosTheta;
    }
    double wa, wb;
    // sinTheta nears zero for almost equal rotations, so plain linear weights replace the
    // division.
    if (cosTheta > 0.9999995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        const double theta = std::acos(std::min(cosTheta, 1.0));
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Normalize({static_cast<float>(ax * wa + bx * wb), static_cast<float>(ay * wa + by * wb),
                      static_cast<float>(az * wa + bz * wb), static_cast<float>(aw * wa + bw * wb)});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flips b for the same short path as SlerpUnclamped. The blend follows a straight chord, so
    // the turning speed varies slightly with t.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s = 1.0f - t;
    const float u = t * sign;
    return Normalize({a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Arriving lands exactly on the target so callers can detect it.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    // With a gap of 90 and a step of 30, t is 1/3. A negative step gives a negative t, which is
    // why the unclamped form is needed.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = std::sqrt(Dot(q, q));
    // The negated comparison also catches NaN, and the second test catches a squared length that
    // overflowed to infinity.
    if (!(mag >= Mathf::Epsilon) || std::isinf(mag)) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

bool Quaternion::Approximately(const Quaternion& a, const Quaternion& b) {
    // The sign counts here, unlike in Angle: q and -q turn vectors alike but do not compare as
    // approximately equal.
    return Dot(a, b) > k_DotThreshold;
}

std::string Quaternion::ToString() const {
    return "(" + FormatFixed(x, 5) + ", " + FormatFixed(y, 5) + ", " + FormatFixed(z, 5) + ", " +
           FormatFixed(w, 5) + ")";
}

} // namespace engine
