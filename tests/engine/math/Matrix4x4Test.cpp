/*
 * Checks how Matrix4x4 builds, applies, inverts and takes apart translation, rotation and scale.
 * The tests share a table of transforms, including mirrored ones, and feed it through TRS, then
 * through inverse or through the position, rotation and scale readers. Comparisons go through
 * tolerant helpers where trigonometry is involved and are exact where the arithmetic is.
 */
#include "engine/math/Matrix4x4.h"
#include "engine/base/Error.h"

#include <gtest/gtest.h>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// The row and column are printed on failure so that a wrong element can be located.
void ExpectNearIdentity(const Matrix4x4& m, float tolerance = 1e-5f) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(m(r, c), r == c ? 1.0f : 0.0f, tolerance) << r << "," << c;
}

// One transform as TRS input; euler is in degrees.
struct TrsCase {
    Vector3 t;
    Vector3 euler;
    Vector3 s;
};

// An odd number of negative scale axes makes the determinant negative, which a pure rotation
// cannot reproduce. These rows exercise that sign handling.
const TrsCase k_TrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},          {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 9}, {30, 45, 60}, {2, 3, 4}},   {{0, 0, 0}, {10, 200, -35}, {-1, 1, 1}}, // mirrored
    {{5, -5, 5}, {-60, 15, 80}, {0.5f, -2, 3}},                                          // mirrored on y
    {{1, 1, 1}, {0, 0, 0}, {-1, -1, -1}},                                                // point reflection
};

} // namespace

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
    // (0,0,1) scaled to (0,0,2), turned to (2,0,0), moved to (12,0,0).
    ExpectNear(m.MultiplyPoint3x4(Vector3::forward()), Vector3(12, 0, 0));
    ExpectNear(m.MultiplyPoint(Vector3::forward()), Vector3(12, 0, 0));
    // A vector is a direction, so the translation of 10 is left out.
    ExpectNear(m.MultiplyVector(Vector3::forward()), Vector3(2, 0, 0));
    ExpectNear(m.GetPosition(), Vector3(10, 0, 0));
    // The product applies from right to left: scale, then rotation, then translation. Reversing it
    // would also scale and turn the offset.
    const Matrix4x4 composed = Matrix4x4::Translate(Vector3(10, 0, 0)) *
                               Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                               Matrix4x4::Scale(Vector3(2, 2, 2));
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(composed.data[i], m.data[i], 1e-6f);
}

TEST(Matrix4x4, InverseRoundTripsIncludingNegativeScale) {
    for (const TrsCase& c : k_TrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.t, Quaternion::Euler(c.euler), c.s);
        // Both orders are checked, since a faulty inverse can cancel better on one side.
        ExpectNearIdentity(m * m.inverse());
        ExpectNearIdentity(m.inverse() * m);
        const Vector3 p(0.3f, -7, 2);
        ExpectNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    }
    // A zero scale on one axis makes the determinant 0, and inverse answers with the zero matrix
    // instead of dividing by it.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, RotationAndLossyScaleRecoverTheTrs) {
    for (const TrsCase& c : k_TrsCases) {
        const Quaternion r = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.t, r, c.s);
        // The exact rotation recovers the exact signed scale.
        ExpectNear(m.LossyScale(r), c.s);
        // Reading the rotation from the matrix gives a decomposition that rebuilds it.
        const Matrix4x4 rebuilt = Matrix4x4::TRS(m.GetPosition(), m.rotation(), m.lossyScale());
        // The parts themselves are not compared with the inputs: a mirrored matrix can be split
        // into several valid pairs of rotation and signed scale. What must agree is the product.
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(rebuilt.data[i], m.data[i], 1e-4f) << i;
    }
    // A positive scale reads back as itself.
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(), Quaternion::Euler(20, 30, 40), Vector3(2, 3, 4));
    ExpectNear(m.lossyScale(), Vector3(2, 3, 4));
    const Quaternion r = m.rotation();
    // The absolute value is taken because q and -q are the same rotation.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(r, Quaternion::Euler(20, 30, 40))), 1.0f, 1e-5f);
}

TEST(Matrix4x4, TransposeDeterminantAndAccess) {
    Matrix4x4 m = Matrix4x4::identity();
    m(0, 3) = 5.0f;
    EXPECT_EQ(m.transpose()(3, 0), 5.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(5, 0, 0, 1));
    EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 5));
    m.SetRow(1, Vector4(0, 2, 0, 0));
    EXPECT_EQ(m(1, 1), 2.0f);
    m.SetColumn(2, Vector4(0, 0, 3, 0));
    EXPECT_EQ(m(2, 2), 3.0f);
    // The matrix is now upper triangular with diagonal 1, 2, 3, 1, so the determinant is 6 and the
    // 5 in the last column has no influence.
    EXPECT_FLOAT_EQ(m.determinant(), 6.0f);
    // A rotation has determinant 1, which leaves the scale: -1 x 2 x 3 = -6.
    EXPECT_FLOAT_EQ(Matrix4x4::TRS(Vector3(), Quaternion::Euler(1, 2, 3), Vector3(-1, 2, 3)).determinant(),
                    -6.0f);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(m.isIdentity());
    EXPECT_THROW((void)m.GetColumn(4), engine::IndexOutOfRangeError);
    EXPECT_TRUE(Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::identity(), Vector3(1, 1, 1)).ValidTRS());
    EXPECT_FALSE(Matrix4x4::zero().ValidTRS());
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity();
    // Makes w equal to 2 for a point. MultiplyPoint divides by it, MultiplyPoint3x4 ignores the
    // bottom row, and the Vector4 product returns w undivided.
    m(3, 3) = 2.0f;
    EXPECT_EQ(m.MultiplyPoint(Vector3(2, 4, 6)), Vector3(1, 2, 3));
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3(2, 4, 6)), Vector3(2, 4, 6));
    EXPECT_EQ(m * Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 2));
}
