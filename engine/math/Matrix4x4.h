#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>

namespace engine {

// 4x4 float matrix acting on column vectors (M * v). Stored column by column; m(row, col) reads
// an element. TRS(t, r, s) = translation * rotation * scale, so it scales first, then rotates,
// then translates. operator== is exact per element (NaN equals NaN).
struct Matrix4x4 {
    std::array<float, 16> data{}; // column-major: data[col * 4 + row]

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : data{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w,
               c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f},
                {0.0f, 1.0f, 0.0f, 0.0f},
                {0.0f, 0.0f, 1.0f, 0.0f},
                {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    constexpr float operator()(int row, int col) const { return data[static_cast<size_t>(col * 4 + row)]; }
    constexpr float& operator()(int row, int col) { return data[static_cast<size_t>(col * 4 + row)]; }
    // Throws IndexOutOfRangeError outside 0..3.
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);

    static Matrix4x4 Translate(const Vector3& t);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& s);
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
    void SetTRS(const Vector3& t, const Quaternion& r, const Vector3& s) { *this = TRS(t, r, s); }

    // The zero matrix when the matrix is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform: rotation, scale and translation, no divide.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(const Vector3& v) const;

    // Translation column.
    Vector3 GetPosition() const { return {data[12], data[13], data[14]}; }
    // Rotation of the upper 3x3 with the scale divided out; a mirrored basis (negative determinant)
    // is read as a rotation with x scale negated.
    Quaternion rotation() const;
    // Scale along the axes of rotation(): the diagonal of rotation^-1 * M, negative where mirrored.
    Vector3 lossyScale() const;
    // Scale along the axes of the given rotation: the diagonal of rotation^-1 * M.
    Vector3 LossyScale(const Quaternion& rotation) const;
    bool ValidTRS() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

} // namespace engine
