/*
 * Checks the transform hierarchy: composing world values from local ones, reparenting, sibling
 * order, lookup by name and the version numbers that tell whether a pose changed. Each test builds
 * small trees in a fresh test world and compares the results with values worked out by hand or
 * composed again from the local values. The later tests are driven by tables of changes, applied
 * to a transform, its parent or its grandparent after a first read, so that a stale kept value or
 * a missed version would show.
 */
#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace engine;

namespace {

// Compares each component by itself, so a failure names the axis that is off. The tolerance
// absorbs the rounding of rotations built from degrees.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    // A null parent makes a root. The scene object belongs to the world, so the returned reference
    // needs no cleanup in the test.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent).transform();
    }
    engine::testing::World world;
};

} // namespace

TEST_F(TransformTest, WorldValuesComposeTheParentsLocalValues) {
    Transform& parent = Make("P");
    parent.localPosition({1, 2, 3});
    parent.localRotation(Quaternion::Euler(0, 90, 0));
    parent.localScale({2, 2, 2});
    Transform& child = Make("C", &parent);
    child.localPosition({1, 0, 0});
    ExpectNear(child.position(), {1, 2, 1}); // +x turned to -z by 90 degrees of yaw, doubled
    ExpectNear(child.lossyScale(), {2, 2, 2});
    // The child has no rotation of its own, so its axes are the parent's: 90 degrees of yaw turns
    // +z to +x and +x to -z.
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.right(), {0, 0, -1});
    ExpectNear(child.up(), {0, 1, 0});
    ExpectNear(child.TransformPoint({0, 0, 1}), child.localToWorldMatrix().MultiplyPoint({0, 0, 1}));
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({3, -1, 2})), {3, -1, 2});
    // Directions are only turned and keep their length of 1, while the vector below is also scaled
    // by the parent's 2 and so comes out as -2.
    ExpectNear(child.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(child.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(child.TransformVector({1, 0, 0}), {0, 0, -2});

    // The world setters have to go back through the parent's turn and scale to find the local
    // values. Reading the world value afterwards proves the round trip.
    child.position({5, 5, 5});
    ExpectNear(child.position(), {5, 5, 5});
    child.rotation(Quaternion::identity());
    ExpectNear(child.forward(), {0, 0, 1});
}

TEST_F(TransformTest, NegativeScaleMirrorsPointsButNotRotation) {
    Transform& mirror = Make("Mirror");
    mirror.localScale({-1, 1, 1});
    Transform& child = Make("C", &mirror);
    child.localPosition({2, 1, 0});
    child.localScale({1, 3, 1});
    // The parent's x scale of -1 turns the child's local x of 2 into -2 and leaves y as it is.
    ExpectNear(child.position(), {-2, 1, 0});
    ExpectNear(child.lossyScale(), {-1, 3, 1});
    ExpectNear(child.InverseTransformPoint({-2, 1, 0}), {0, 0, 0});
    // Keeping world values across a reparent keeps the mirrored scale.
    child.SetParent(nullptr, true);
    ExpectNear(child.position(), {-2, 1, 0});
    ExpectNear(child.lossyScale(), {-1, 3, 1});
    // The child is a root now, so the mirroring comes from its own scale: -2 + (-1 * 1) = -3.
    ExpectNear(child.TransformPoint({1, 0, 0}), {-3, 1, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
    Transform& parent = Make("P");
    parent.localPosition({10, 0, 0});
    parent.localRotation(Quaternion::Euler(0, 0, 90));
    Transform& a = Make("A");
    a.localPosition({1, 2, 3});
    a.SetParent(&parent, true);
    // Keeping world values means the local ones were rewritten to cancel the parent's offset and
    // its quarter turn about z.
    ExpectNear(a.position(), {1, 2, 3});
    Transform& b = Make("B");
    b.localPosition({1, 0, 0});
    b.SetParent(&parent, false);
    ExpectNear(b.localPosition(), {1, 0, 0});
    // Here the local (1, 0, 0) is kept and the parent acts on it: the turn about z makes it (0, 1,
    // 0), and the parent's position brings it to (10, 1, 0).
    ExpectNear(b.position(), {10, 1, 0});
    EXPECT_EQ(b.parent(), &parent);
    EXPECT_EQ(&b.root(), &parent);
    EXPECT_TRUE(b.IsChildOf(parent));
    EXPECT_FALSE(parent.IsChildOf(b));
}

TEST_F(TransformTest, ReparentingUnderItselfOrItsChildIsRefused) {
    Transform& a = Make("A");
    Transform& b = Make("B", &a);
    Transform& c = Make("C", &b);
    // Both calls would close a loop in the tree, so they must leave the parents as they were: c
    // stays under b and a stays a root. A loop would leave a walk up the parents without an end.
    c.SetParent(&c);
    a.SetParent(&c);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(c.parent(), &b);
    EXPECT_TRUE(world.log().Contains(
        LogLevel::Error,
        "Cannot make \"A\" a child of \"C\": that is the object itself or one of its descendants"));
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
    Transform& parent = Make("P");
    Transform& a = Make("A", &parent);
    Transform& b = Make("B", &parent);
    Transform& c = Make("C", &parent);
    c.sceneObject().SetActive(false);
    ASSERT_EQ(parent.childCount(), 3) << "inactive children count";
    EXPECT_EQ(&parent.GetChild(2), &c);
    // The order goes from A, B, C to C, A, B here, then to C, B, A when A is sent to the end.
    c.SetAsFirstSibling();
    a.SetAsLastSibling();
    EXPECT_EQ(&parent.GetChild(0), &c);
    EXPECT_EQ(&parent.GetChild(1), &b);
    EXPECT_EQ(&parent.GetChild(2), &a);
    // An index past the end is clamped to the last place, 2 of 3 children, whereas GetChild throws
    // for an index out of range.
    b.SetSiblingIndex(99);
    EXPECT_EQ(b.GetSiblingIndex(), 2);
    EXPECT_THROW(parent.GetChild(3), IndexOutOfRangeError);

    Transform& root2 = Make("Root2");
    // Roots are ordered among themselves as well: putting Root2 first pushes P from index 0 to 1.
    root2.SetSiblingIndex(0);
    EXPECT_EQ(root2.GetSiblingIndex(), 0);
    EXPECT_EQ(parent.GetSiblingIndex(), 1);
}

TEST_F(TransformTest, FindWalksNamesAndPathsIncludingInactiveChildren) {
    Transform& root = Make("Root");
    Transform& panel = Make("Panel", &root);
    Transform& button = Make("Button", &panel);
    // Switching the panel off makes the button below it inactive in the hierarchy too. The search
    // from a transform still finds both, but the global one does not find the button.
    panel.sceneObject().SetActive(false);
    EXPECT_EQ(root.Find("Panel"), &panel);
    EXPECT_EQ(root.Find("Panel/Button"), &button);
    EXPECT_EQ(root.Find("Button"), nullptr) << "only direct children by bare name";
    EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
    EXPECT_EQ(SceneObject::Find("Root"), &root.sceneObject());
    EXPECT_EQ(SceneObject::Find("Button"), nullptr) << "the global find skips inactive objects";
    // With the panel on again the button is active as well, so the global search can follow a path
    // that begins at the root's name.
    panel.sceneObject().SetActive(true);
    EXPECT_EQ(SceneObject::Find("Root/Panel/Button"), &button.sceneObject());
}

TEST_F(TransformTest, MovesAndRotations) {
    Transform& t = Make("T");
    t.Translate({0, 0, 1});
    ExpectNear(t.position(), {0, 0, 1});
    t.Rotate({0, 90, 0});
    // Translate moves along the transform's own axes unless told otherwise. After the quarter turn
    // its forward is +x, so (0, 0, 1) becomes (1, 0, 1).
    t.Translate({0, 0, 1});
    ExpectNear(t.position(), {1, 0, 1});
    t.Translate({0, 0, 1}, Space::World);
    ExpectNear(t.position(), {1, 0, 2});
    // From (1, 0, 2) the target lies straight along +z, which undoes the yaw of 90 degrees.
    t.LookAt(Vector3{1, 0, 10});
    ExpectNear(t.forward(), {0, 0, 1});
    // The offset from the pivot is (1, 0, 0). Half a turn makes it (-1, 0, 0), which gives (-1, 0,
    // 2), and the transform itself turns by the same angle, so its forward flips.
    t.RotateAround({0, 0, 2}, {0, 1, 0}, 180);
    ExpectNear(t.position(), {-1, 0, 2});
    ExpectNear(t.forward(), {0, 0, -1});
}

TEST_F(TransformTest, ObjectsHaveDefaultTagAndLayersAreChecked) {
    SceneObject& object = SceneObject::Create("O");
    EXPECT_EQ(object.tag(), "Untagged");
    EXPECT_EQ(object.layer(), 0);
    object.layer(2);
    // A layer of 32 is out of range: the setter logs one error and keeps the 2 stored before.
    object.layer(32);
    EXPECT_EQ(object.layer(), 2);
    EXPECT_EQ(world.log().Texts(LogLevel::Error).size(), 1u);
    object.tag("Player");
    EXPECT_TRUE(object.CompareTag("Player"));
    EXPECT_EQ(SceneObject::FindWithTag("Player"), &object);
}

// The pose version is how the physics skips colliders that have not moved: every way of changing a
// world pose must raise it for the transform and everything below, and reads must not.
// Every way to change a pose, made to a parent (or grandparent) of the transform that is read.
struct PoseChange {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the whole
    // tree as arguments. The transform that is read sits below the parent and is not passed, since
    // no change may touch it directly.
    void (*change)(Transform& grandparent, Transform& parent, Transform& other);
};

// Each entry is applied to a newly built tree, so the entries don't depend on their order.
std::vector<PoseChange> PoseChanges() {
    return {
        {"local position",
         [](Transform&, Transform& p, Transform&) {
             p.localPosition({1, 0, 0});
         }},
        {"local rotation",
         [](Transform&, Transform& p, Transform&) { p.localRotation(Quaternion::Euler(0, 5, 0)); }},
        {"local scale",
         [](Transform&, Transform& p, Transform&) {
             p.localScale({2, 2, 2});
         }},
        {"local position and rotation",
         [](Transform&, Transform& p, Transform&) {
             p.SetLocalPositionAndRotation({0, 1, 0}, Quaternion::identity());
         }},
        {"world position",
         [](Transform&, Transform& p, Transform&) {
             p.position({0, 0, 3});
         }},
        {"world rotation",
         [](Transform&, Transform& p, Transform&) { p.rotation(Quaternion::Euler(10, 0, 0)); }},
        {"world position and rotation",
         [](Transform&, Transform& p, Transform&) {
             p.SetPositionAndRotation({4, 0, 0}, Quaternion::identity());
         }},
        {"translate",
         [](Transform&, Transform& p, Transform&) {
             p.Translate({0, 0, 1});
         }},
        {"rotate in its own space",
         [](Transform&, Transform& p, Transform&) {
             p.Rotate({0, 30, 0}, Space::Self);
         }},
        {"rotate in world space",
         [](Transform&, Transform& p, Transform&) {
             p.Rotate({0, 30, 0}, Space::World);
         }},
        {"rotate about an axis",
         [](Transform&, Transform& p, Transform&) {
             p.Rotate({1, 0, 0}, 15.0f, Space::Self);
         }},
        {"rotate around a point",
         [](Transform&, Transform& p, Transform&) {
             // With the parent at the origin, the offset from the pivot is (-1, 0, 0). A quarter
             // turn makes it (0, 0, 1), so the parent ends at (1, 0, 1) and is turned as well.
             p.RotateAround({1, 0, 0}, {0, 1, 0}, 90.0f);
         }},
        {"look at", [](Transform&, Transform& p, Transform&) { p.LookAt(Vector3(5, 0, 5)); }},
        {"grandparent moved",
         [](Transform& g, Transform&, Transform&) {
             // Only the grandparent's values change, so the effect has to reach the child through
             // a parent that was not touched.
             g.localPosition({0, 7, 0});
         }},
        {"reparented keeping the world pose",
         [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, true); }},
        {"reparented keeping local values",
         [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, false); }},
        {"made a root", [](Transform&, Transform& p, Transform&) { p.SetParent(nullptr); }},
    };
}

// The world matrix composed from scratch, in the order the transform composes it.
Matrix4x4 Composed(const Transform& t) {
    // Recurses up to the root, so the product reads root first: grandparent * parent * child.
    // Nothing is kept between calls, which makes it an independent check on the transform's kept
    // matrix.
    const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    return t.parent() != nullptr ? Composed(*t.parent()) * local : local;
}

TEST_F(TransformTest, EveryPoseChangeRaisesThePoseVersionBelowIt) {
    // Trees from earlier cases stay in the world under the same names. That does no harm, as the
    // test holds references and looks nothing up by name.
    for (const PoseChange& c : PoseChanges()) {
        SCOPED_TRACE(c.name);
        Transform& grandparent = Make("G");
        Transform& parent = Make("P", &grandparent);
        Transform& child = Make("C", &parent);
        Transform& other = Make("O");
        other.localPosition({0, 0, -2});
        const std::uint64_t before = child.poseVersion();
        (void)child.position();
        (void)child.rotation();
        (void)child.lossyScale();
        (void)child.localToWorldMatrix();
        EXPECT_EQ(child.poseVersion(), before) << "reads change nothing";
        c.change(grandparent, parent, other);
        // The version has to rise even where the numbers come out the same: making the parent a
        // root under an unmoved grandparent leaves the world pose equal.
        EXPECT_GT(child.poseVersion(), before);
        // Compares versions of two different transforms, which only works if all versions are
        // drawn from one common scale.
        EXPECT_GE(child.poseVersion(), parent.localVersion());
        EXPECT_LE(child.localVersion(), before) << "the child's own values did not change";
    }
}

// World matrices are kept between reads while nothing changed; every change above the transform read
// gives the matrix and points that composing the local values afresh gives, bit for bit.
TEST_F(TransformTest, KeptWorldPosesFollowEveryChange) {
    for (const PoseChange& c : PoseChanges()) {
        SCOPED_TRACE(c.name);
        Transform& grandparent = Make("G");
        grandparent.localRotation(Quaternion::Euler(0, 30, 0));
        Transform& parent = Make("P", &grandparent);
        parent.localPosition({1, 2, 3});
        // An uneven scale below a turned grandparent makes the order of multiplication matter, so
        // a matrix composed the wrong way round would not match.
        parent.localScale({1, 2, 1});
        Transform& child = Make("C", &parent);
        child.localPosition({0.5f, 0, -1});
        Transform& other = Make("O");
        other.localPosition({0, 0, -2});
        other.localRotation(Quaternion::Euler(20, 0, 0));
        // This read and the scale read below come before the change on purpose: they give the
        // transform something to keep, which would be out of date afterwards if the change went
        // unnoticed.
        const Vector3 first = child.position();
        EXPECT_EQ(child.position(), first) << "a kept matrix answers as the first read did";
        (void)child.lossyScale();
        c.change(grandparent, parent, other);
        // Composed after the change and along the current parents, so the reparenting cases go
        // through the new parent.
        const Matrix4x4 expected = Composed(child);
        // Exact equality, not a tolerance: the transform and the helper must do the same
        // operations in the same order.
        EXPECT_TRUE(child.localToWorldMatrix() == expected);
        EXPECT_EQ(child.TransformPoint({1, 1, 1}), expected.MultiplyPoint3x4({1, 1, 1}));
        // The position is the local position sent through the parent's matrix. The changes in the
        // table move the parent and leave the child below it, so the first branch is the one
        // taken.
        EXPECT_EQ(child.position(), child.parent() != nullptr
                                        ? Composed(*child.parent()).MultiplyPoint3x4(child.localPosition())
                                        : child.localPosition());
    }
}

// A setter handed what is already stored must keep the version (a runner snapped to the same ground
// every step would otherwise make the physics re-place it and its stack every step); anything that
// differs in a single bit is a change.
TEST_F(TransformTest, SettersKeepTheVersionOnlyForTheValueAlreadyStored) {
    struct Case {
        const char* name;
        void (*set)(Transform& t);
        // Whether the setter is expected to change the local version.
        bool changes;
    };
    const std::vector<Case> cases = {
        {"same local position",
         [](Transform& t) {
             t.localPosition({0, 2, 3});
         },
         false},
        {"same local rotation", [](Transform& t) { t.localRotation(Quaternion::Euler(0, 40, 0)); }, false},
        {"same local scale",
         [](Transform& t) {
             t.localScale({2, 2, 2});
         },
         false},
        {"same local position and rotation",
         [](Transform& t) {
             t.SetLocalPositionAndRotation({0, 2, 3}, Quaternion::Euler(0, 40, 0));
         },
         false},
        {"same world position", [](Transform& t) { t.position(t.position()); }, false},
        {"same world rotation", [](Transform& t) { t.rotation(t.rotation()); }, false},
        {"a zero turn in its own space",
         [](Transform& t) {
             t.Rotate({0, 0, 0}, Space::Self);
         },
         false},
        {"a zero translation",
         [](Transform& t) {
             t.Translate({0, 0, 0});
         },
         false},
        {"position moved in the last bit",
         [](Transform& t) {
             // The nearest float above 3, the smallest step there is, so a setter that compared
             // with a tolerance would miss it.
             t.localPosition({0, 2, std::nextafter(3.0f, 4.0f)});
         },
         true},
        {"minus zero for zero",
         [](Transform& t) {
             // -0.0f == 0.0f is true for floats, so this case fails if the setter compares with ==
             // and passes only if it compares the bits.
             t.localPosition({-0.0f, 2, 3});
         },
         true},
        {"rotation changed, position kept",
         [](Transform& t) {
             t.SetLocalPositionAndRotation({0, 2, 3}, Quaternion::Euler(0, 41, 0));
         },
         true},
        {"scale changed",
         [](Transform& t) {
             t.localScale({2, 2, 3});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& parent = Make("P");
        parent.localPosition({1, 0, 0}); // whole numbers: the world round trip is exact
        Transform& t = Make("T", &parent);
        // These are the values the "same" cases hand in again. The world position reads (1, 2, 3),
        // and taking off the parent's 1 gives back exactly 0 for x, so setting it again stores the
        // same bits.
        t.localPosition({0, 2, 3});
        t.localRotation(Quaternion::Euler(0, 40, 0));
        t.localScale({2, 2, 2});
        const std::uint64_t before = t.localVersion();
        c.set(t);
        // Compares the two truths, so one line covers both kinds of case: an unwanted change fails
        // just as a missed one does.
        EXPECT_EQ(t.localVersion() != before, c.changes);
    }
}
