/*
 * Checks the mappings between world, viewport and screen coordinates on a plain Projection value,
 * without a world or scene objects. Some points are compared with results worked out by hand;
 * others go through a tilted, off-origin camera and back, to show that one mapping undoes the
 * other. In viewport and screen results z is the depth along the view axis.
 */
#include <gtest/gtest.h>

#include "engine/render/Projection.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

Projection Camera() {
    Projection p;
    p.position = {0.0f, 10.0f, -10.0f};
    p.rotation = Quaternion::Euler(45.0f, 30.0f, 0.0f);
    p.screenSize = {1000.0f, 2000.0f};
    return p;
}

TEST(Projection, PointOnTheForwardAxisLandsInTheScreenCentre) {
    Projection p;
    p.screenSize = {800.0f, 600.0f};
    ExpectNear(p.WorldToScreenPoint({0.0f, 0.0f, 7.0f}), {400.0f, 300.0f, 7.0f});
}

TEST(Projection, TopEdgeFollowsTheFieldOfView) {
    Projection p;
    p.screenSize = {800.0f, 600.0f};
    p.fieldOfView = 90.0f; // half height at depth d is d
    // The half height here is 5, so the point is on the top edge. That edge is y = 600, not 0:
    // screen y grows upwards.
    ExpectNear(p.WorldToScreenPoint({0.0f, 5.0f, 5.0f}), {400.0f, 600.0f, 5.0f});
    // aspect 4:3: the right edge at depth 3 is 4 units out
    ExpectNear(p.WorldToViewportPoint({4.0f, 0.0f, 3.0f}), {1.0f, 0.5f, 3.0f});
}

TEST(Projection, WorldScreenWorldRoundTrips) {
    const Projection p = Camera();
    for (const Vector3 w : {Vector3{0, 0, 0}, Vector3{3, -1, 4}, Vector3{-5, 2, 12}}) {
        const Vector3 s = p.WorldToScreenPoint(w);
        // The sample points have to lie in front of the camera for the way back to be a fair
        // check.
        EXPECT_GT(s.z, 0.0f);
        ExpectNear(p.ScreenToWorldPoint(s), w);
    }
}

TEST(Projection, ViewportWorldViewportRoundTrips) {
    Projection p = Camera();
    for (bool ortho : {false, true}) {
        p.orthographic = ortho;
        for (const Vector3 v : {Vector3{0.5f, 0.5f, 10}, Vector3{0, 1, 3}, Vector3{0.25f, 0.8f, 40}})
            ExpectNear(p.WorldToViewportPoint(p.ViewportToWorldPoint(v)), v, 1e-4f);
    }
}

TEST(Projection, OrthographicIgnoresDepth) {
    Projection p;
    p.orthographic = true;
    p.orthographicSize = 5.0f;
    p.screenSize = {100.0f, 100.0f};
    // orthographicSize is half the view height, so y = 5 is the top edge at depth 1 and at depth
    // 100 alike.
    ExpectNear(p.WorldToViewportPoint({0.0f, 5.0f, 1.0f}), {0.5f, 1.0f, 1.0f});
    ExpectNear(p.WorldToViewportPoint({0.0f, 5.0f, 100.0f}), {0.5f, 1.0f, 100.0f});
}

TEST(Projection, RayThroughTheCentreIsTheForwardAxis) {
    const Projection p = Camera();
    Vector3 origin, dir;
    // Half of 1000 x 2000 is the exact centre.
    p.ScreenPointToRay({500.0f, 1000.0f}, origin, dir);
    ExpectNear(dir, p.rotation * Vector3{0, 0, 1}, 1e-4f);
}

} // namespace
} // namespace engine
