/*
 * Checks the arithmetic of a small spring that pulls a point back to the origin. Pinch moves the
 * position without touching the velocity, Simulate updates the velocity and then adds it to the
 * position, and Reset zeroes both. State lives in the spring alone, so no World is needed.
 */
#include "ui/widgets/SimpleSpring.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vector3;

struct SpringCase {
    const char* name;
    Vector3 pinch; // applied to a spring at rest at the origin, then simulated once
    float time, stiffness, loss;
    Vector3 velocity;
    Vector3 position;
};

// Compares by axis with a tolerance, since factors such as 0.3 have no exact float value.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(SimpleSpring, StepsVelocityFirstThenPosition) {
    // A step computes v = v * (1 - loss) - p * stiffness * time, then p = p + v. With time 0.5,
    // stiffness 0.5 and p 1, v is -0.25 and p 0.75; time does not scale the move itself. In the
    // row for separate axes, -2 pinches to -0.6 and gives v 0.6 despite a loss of 0.5, because
    // there was no earlier velocity to lose.
    const std::vector<SpringCase> cases = {
        // A pinch of 1/0.3 puts the spring at (1, 0, 0) at rest.
        {"from (1, 0, 0) at rest",
         {1.0f / 0.3f, 0.0f, 0.0f},
         1.0f,
         0.5f,
         0.0f,
         {-0.5f, 0.0f, 0.0f},
         {0.5f, 0.0f, 0.0f}},
        {"time scales the stiffness",
         {1.0f / 0.3f, 0.0f, 0.0f},
         0.5f,
         0.5f,
         0.0f,
         {-0.25f, 0.0f, 0.0f},
         {0.75f, 0.0f, 0.0f}},
        {"no stiffness: stays", {0.0f, 3.0f, 0.0f}, 1.0f, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f}, {0.0f, 0.9f, 0.0f}},
        {"each axis alone", {0.0f, -2.0f, 10.0f}, 1.0f, 1.0f, 0.5f, {0.0f, 0.6f, -3.0f}, {0.0f, 0.0f, 0.0f}},
        {"at rest at the origin nothing moves",
         {0.0f, 0.0f, 0.0f},
         1.0f,
         2.0f,
         0.1f,
         {0.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 0.0f}},
    };
    for (const SpringCase& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleSpring spring;
        spring.Pinch(c.pinch);
        ExpectNear(spring.velocity(), Vector3());
        const Vector3 returned = spring.Simulate(c.time, c.stiffness, c.loss);
        ExpectNear(spring.velocity(), c.velocity);
        ExpectNear(spring.position(), c.position);
        // Simulate returns the position after the step, not the one before it.
        EXPECT_EQ(returned, spring.position());
    }
}

// The velocity carries over and loses its share each step; the loss applies before the pull.
TEST(SimpleSpring, CarriesAndDampsTheVelocity) {
    SimpleSpring spring;
    spring.Pinch(Vector3(10.0f, 0.0f, 0.0f)); // at 3
    spring.Simulate(1.0f, 0.5f, 0.0f);        // v -1.5, p 1.5
    spring.Simulate(1.0f, 0.0f, 0.5f);        // v -0.75, p 0.75
    ExpectNear(spring.velocity(), Vector3(-0.75f, 0.0f, 0.0f));
    ExpectNear(spring.position(), Vector3(0.75f, 0.0f, 0.0f));
    spring.Pinch(Vector3(1.0f, 0.0f, 0.0f)); // 30% of the way toward 1.75
    ExpectNear(spring.position(), Vector3(1.05f, 0.0f, 0.0f));
    // A pinch in mid-motion shifts the point but leaves its velocity as it was.
    ExpectNear(spring.velocity(), Vector3(-0.75f, 0.0f, 0.0f));
    spring.Reset();
    EXPECT_EQ(spring.position(), Vector3());
    EXPECT_EQ(spring.velocity(), Vector3());
}

} // namespace
