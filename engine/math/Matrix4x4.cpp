/*
 * Builds, inverts, reads back and applies 4x4 transforms on column vectors. TRS writes
 * translation, rotation and scale straight into the columns, and Rotate goes through it. Reading
 * back runs the other way: rotation() takes the turn from columns 1 and 2, and lossyScale() undoes
 * that turn to find the scale. inverse() and determinant() share one cofactor routine that works
 * in double, and ValidTRS() relies on determinant().
 */
#include "engine/math/Matrix4x4.h"

#include "engine/base/Error.h"

namespace engine {

namespace {
// operator() does no range check of its own. A row of 4 in column 0 would quietly reach data[4],
// the top of column 1, so the row and column accessors call this first.
void CheckIndex(int index) {
    if (index < 0 || index > 3) throw IndexOutOfRangeError("Invalid matrix index!");
}
} // namespace

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index);
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index);
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, const Vector4& c) {
    CheckIndex(index);
    for (int row = 0; row < 4; ++row)
        (*this)(row, index) = c[row];
}

void Matrix4x4::SetRow(int index, const Vector4& r) {
    CheckIndex(index);
    for (int col = 0; col < 4; ++col)
        (*this)(index, col) = r[col];
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
    Matrix4x4 m = identity();
    m(0, 3) = t.x;
    m(1, 3) = t.y;
    m(2, 3) = t.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    return TRS(Vector3::zero(), q, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 m = identity();
    m(0, 0) = s.x;
    m(1, 1) = s.y;
    m(2, 2) = s.z;
    return m;
}

// Column i is the rotated unit axis i times its scale, which equals translation * rotation * scale
// without two matrix products. r must have unit length. With t = (5, 0, 0), a 90 degree turn about
// up and s = (2, 1, 1), right becomes (0, 0, -2), so the point (1, 0, 0) lands on (5, 0, -2).
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    const Vector3 right = r * Vector3::right() * s.x;
    const Vector3 up = r * Vector3::up() * s.y;
    const Vector3 forward = r * Vector3::forward() * s.z;
    // Each inner list is a column, not a row, so the translation goes last.
    return {{right.x, right.y, right.z, 0.0f},
            {up.x, up.y, up.z, 0.0f},
            {forward.x, forward.y, forward.z, 0.0f},
            {t.x, t.y, t.z, 1.0f}};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            result(col, row) = (*this)(row, col);
    return result;
}

namespace {
// Cofactor expansion in double precision; returns the determinant and fills inv with the adjugate.
double Adjugate(const Matrix4x4& src, double inv[16]) {
    // Widened before multiplying because three floats can overflow: 1e20 cubed is 1e60, past
    // float's limit of about 3.4e38 but well within double's.
    double m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = src.data[static_cast<size_t>(i)];
    // The index pattern suits column-major and row-major data alike, since the inverse of a
    // transpose is the transpose of the inverse. It only needs m and inv to share one layout.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Row 0 of the adjugate (inv[0], inv[4], inv[8], inv[12]) times column 0 of the source (m[0]
    // to m[3]) gives the determinant, so those four entries must be filled by now.
    return m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}
} // namespace

Matrix4x4 Matrix4x4::inverse() const {
    double inv[16];
    const double det = Adjugate(*this, inv);
    // The test is exact, so a nearly singular matrix is still divided out and can give very large
    // elements. A NaN or infinite determinant takes the same exit as zero.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    Matrix4x4 result;
    for (int i = 0; i < 16; ++i)
        result.data[static_cast<size_t>(i)] = static_cast<float>(inv[i] / det);
    return result;
}

// Narrowing can turn a tiny determinant into 0: a uniform scale of 1e-16 gives 1e-48, below the
// smallest float, although inverse() still inverts that matrix because it tests the double.
float Matrix4x4::determinant() const {
    double inv[16];
    return static_cast<float>(Adjugate(*this, inv));
}

// No tolerance: an element off by one rounding step makes this false.
bool Matrix4x4::isIdentity() const {
    return *this == identity();
}

// When the last row is (0, 0, 0, 1), w is 1 and the result matches MultiplyPoint3x4, which skips
// the divide.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    const float invW = 1.0f / r.w;
    return {r.x * invW, r.y * invW, r.z * invW};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& m = *this;
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& m = *this;
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z, m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
}

Quaternion Matrix4x4::rotation() const {
    // The rotation is fixed by forward and up alone; a mirrored basis therefore reads as a
    // rotation whose x axis is scaled negatively.
    const Vector3 up = Vector3(GetColumn(1));
    const Vector3 forward = Vector3(GetColumn(2));
    // LookRotation normalises forward and rebuilds up at right angles to it, so column lengths
    // drop out. If the columns are sheared, forward keeps its direction and up gives way.
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const {
    return LossyScale(rotation());
}

// Inverse is only the conjugate, so r must have unit length. Off-diagonal parts, which appear with
// shear or a different rotation, are dropped. For Scale((2, -3, 4)), rotation() gives a half turn
// about z, and undoing it here yields (-2, 3, 4): the mirroring always shows up on x.
Vector3 Matrix4x4::LossyScale(const Quaternion& r) const {
    const Quaternion inv = Quaternion::Inverse(r);
    const Vector3 c0 = inv * Vector3(GetColumn(0));
    const Vector3 c1 = inv * Vector3(GetColumn(1));
    const Vector3 c2 = inv * Vector3(GetColumn(2));
    return {c0.x, c1.y, c2.z};
}

// Accepts a finite, affine matrix with a non-zero determinant. The angles between columns are not
// tested, so a sheared matrix passes too, while a scale of 0 on one axis fails.
bool Matrix4x4::ValidTRS() const {
    const Matrix4x4& m = *this;
    if (m(3, 0) != 0.0f || m(3, 1) != 0.0f || m(3, 2) != 0.0f || m(3, 3) != 1.0f) return false;
    for (float f : data)
        if (!std::isfinite(f)) return false;
    return determinant() != 0.0f;
}

// The product is built in a separate matrix, so assigning it back to an operand, as in m = m * n,
// reads no half-written elements.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r(row, col) =
                a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    return r;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z + m(0, 3) * v.w,
            m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z + m(1, 3) * v.w,
            m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z + m(2, 3) * v.w,
            m(3, 0) * v.x + m(3, 1) * v.y + m(3, 2) * v.z + m(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (size_t i = 0; i < 16; ++i)
        if (!Mathf::ExactlyEqual(a.data[i], b.data[i])) return false;
    return true;
}

} // namespace engine
