/*
 * Checks grid layout, the transform records and eased motion against numbers worked out by hand.
 * Each test gets its own World through UiRecordsTest, which also registers the toolkit types.
 * Grids are configured while inactive and compute their cells on activation, whereas a
 * LazyTransform setter normally stores a target that the object approaches as the World steps. The
 * last test drives such a target from scripted pointer input.
 */
#include "engine/object/SceneObject.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/GridLayoutGroup3D.h"
#include "ui/LazyTransform.h"
#include "ui/RectTransformData.h"
#include "ui/TransformData.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Compares each axis on its own with an absolute tolerance of 1e-5, so a failure names the wrong
// axis as well as the case.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

class UiRecordsTest : public ::testing::Test {
protected:
    // m_World is a member, so it is already built when this body runs.
    UiRecordsTest() { RegisterUiToolkitTypes(); }
    GridLayoutGroup3D& MakeGrid(engine::Vector3Int size, Vector3 cell = Vector3::one(), Vector3 spacing = {},
                                Vector3 at = {}) {
        SceneObject& object = SceneObject::Create("Grid");
        object.SetActive(false); // settings first, then the one-time set-up at wake
        object.transform().position(at);
        auto* grid = object.AddComponent<GridLayoutGroup3D>();
        grid->gridSize(size);
        grid->cellSize(cell);
        grid->cellSpacing(spacing);
        // Activation fixes the cell positions, so the size, spacing and object position must all
        // be set by now.
        object.SetActive(true);
        return *grid;
    }
    engine::testing::World m_World;
};

// The third grid index is the one that climbs: it moves along world y by cell.z + spacing.z. The
// second runs towards negative z by cell.y + spacing.y. The first row has equal steps on all axes
// and cannot tell them apart; the other two can.
TEST_F(UiRecordsTest, GridCellsAreCentredAlongXAndZAndStackUpward) {
    struct Case {
        const char* name;
        engine::Vector3Int size;
        Vector3 cell, spacing;
        Vector3 startCorner;
        int x, y, z;
        Vector3 local;
    };
    // In the spaced row, x starts at -(2 - 1) * (1 + 1) / 2 = -1 and cell (1, 0, 1) lies at x = -1
    // + 2 = 1. Its height is 0.5 + 1 * (1 + 0.5) = 2, and z stays 0 because the grid is one cell
    // deep. The single cell starts at height 2, half of cell.z = 4, not half of cell.y.
    const Case cases[] = {
        {"3x2x2 unit cells", {3, 2, 2}, Vector3::one(), {}, {-1, 0.5f, 0.5f}, 2, 1, 1, {1, 1.5f, -0.5f}},
        {"single cell", {1, 1, 1}, {2, 3, 4}, {}, {0, 2, 0}, 0, 0, 0, {0, 2, 0}},
        {"spaced", {2, 1, 2}, Vector3::one(), {1, 0, 0.5f}, {-1, 0.5f, 0}, 1, 0, 1, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        GridLayoutGroup3D& grid = MakeGrid(c.size, c.cell, c.spacing, {10, 0, 0});
        ExpectNear(grid.startCorner(), c.startCorner, c.name);
        // The expected corner is relative to the grid, but GridPosition answers in world space,
        // hence the added 10.
        ExpectNear(grid.GridPosition(c.x, c.y, c.z), c.local + Vector3(10, 0, 0), c.name);
    }
}

TEST_F(UiRecordsTest, IndexesRunColumnsFastestAndPositionsStayWhereTheyWereComputed) {
    GridLayoutGroup3D& grid = MakeGrid({3, 2, 2});
    EXPECT_EQ(grid.GetCount(), 12);
    // Index 7 in a 3 x 2 x 2 grid splits as 1 + 0 * 3 + 1 * 6, which gives cell (1, 0, 1).
    ExpectNear(grid.GetTransformDataOfIndex(7).position(), grid.GridPosition(1, 0, 1), "index 7");
    EXPECT_TRUE(grid.IsTheLastIndex(11));
    EXPECT_FALSE(grid.IsTheLastIndex(10));
    EXPECT_TRUE(grid.IsOutOfRange(12));
    EXPECT_FALSE(grid.IsOutOfRange(11));
    // Moving and turning the grid separates what is stored from what is read on demand: the
    // position stays as computed, while the rotation follows the grid's current one.
    const Vector3 before = grid.GetTransformDataOfIndex(0).position();
    grid.transform().position(Vector3(5, 5, 5));
    grid.transform().rotation(Quaternion::Euler(0, 90, 0));
    const TransformData after = grid.GetTransformDataOfIndex(0);
    ExpectNear(after.position(), before, "fixed at creation");
    ExpectNear(after.eulerAngles(), Vector3(0, 90, 0), "rotation read now");
    EXPECT_EQ(after.scale(), Vector3::one());
    const auto list = grid.GetLayoutDataAsList();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[7].position(), grid.GetTransformDataOfIndex(7).position());
}

TEST_F(UiRecordsTest, ASingleCellGrid) {
    GridLayoutGroup3D& grid = MakeGrid({1, 1, 1}, {1, 1, 4});
    EXPECT_EQ(grid.GetCount(), 1);
    EXPECT_TRUE(grid.IsTheLastIndex(0));
    EXPECT_TRUE(grid.IsOutOfRange(1));
    // Half of cell.z = 4 gives the height 2; with one cell per axis, x and z stay centred at 0.
    ExpectNear(grid.startCorner(), Vector3(0, 2, 0), "start");
}

TEST_F(UiRecordsTest, RotationsReadBackAsAnglesFromZeroTo360) {
    TransformData data = TransformData::Default();
    struct Case {
        Quaternion rotation;
        Vector3 euler;
    };
    for (const Case& c :
         {Case{Quaternion::AngleAxis(-90, Vector3::up()), {0, 270, 0}},
          Case{Quaternion::Euler(0, 0, -30), {0, 0, 330}}, Case{Quaternion::identity(), {0, 0, 0}}}) {
        data.rotation(c.rotation);
        ExpectNear(data.eulerAngles(), c.euler, "euler");
        // A quaternion and its negation describe the same rotation, so either sign is accepted
        // after the round trip through the record.
        EXPECT_TRUE(Quaternion::Approximately(data.rotation(), c.rotation) ||
                    Quaternion::Approximately(data.rotation(), Quaternion(-c.rotation.x, -c.rotation.y,
                                                                          -c.rotation.z, -c.rotation.w)));
    }
    // The parent's scale of 2 separates the two spaces: the child's local (1, 0, 0) reads as (2,
    // 0, 0) in world space, and its world scale picks up the parent's 2.
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform().localScale(Vector3(2, 2, 2));
    SceneObject& child = SceneObject::Create("Child", &parent.transform());
    child.transform().localPosition(Vector3(1, 0, 0));
    EXPECT_EQ(TransformData(child.transform(), engine::Space::Self).position(), Vector3(1, 0, 0));
    ExpectNear(TransformData(child.transform(), engine::Space::World).position(), Vector3(2, 0, 0), "world");
    ExpectNear(TransformData(child.transform(), engine::Space::World).scale(), Vector3(2, 2, 2), "lossy");
}

TEST_F(UiRecordsTest, ARectRecordCarriesOneRectTransformOntoAnother) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    auto* root = canvas.AddComponent<engine::RectTransform>();
    root->sizeDelta(engine::Vector2(400, 300));
    auto* a = SceneObject::Create("A", root).AddComponent<engine::RectTransform>();
    auto* b = SceneObject::Create("B", root).AddComponent<engine::RectTransform>();
    // The values differ between the two anchors and between x and y, so a swapped field or axis
    // would show up in the comparison.
    a->anchorMin(engine::Vector2(0.1f, 0.2f));
    a->anchorMax(engine::Vector2(0.6f, 0.9f));
    a->pivot(engine::Vector2(0, 1));
    a->sizeDelta(engine::Vector2(-20, 10));
    a->anchoredPosition3D(Vector3(5, -7, 3));
    RectTransformData(*a).ApplyDataTo(*b);
    EXPECT_EQ(b->anchorMin(), a->anchorMin());
    EXPECT_EQ(b->anchorMax(), a->anchorMax());
    EXPECT_EQ(b->pivot(), a->pivot());
    EXPECT_TRUE(engine::Vector2::Approximately(b->sizeDelta(), a->sizeDelta()) ||
                b->sizeDelta() == a->sizeDelta());
    ExpectNear(b->anchoredPosition3D(), a->anchoredPosition3D(), "position");
    // Setting the 2D position also resets depth: z = 3 becomes 0. Code that needs a depth has to
    // set the 3D position last.
    RectTransformData data;
    data.anchoredPosition3D(Vector3(1, 2, 3));
    data.anchoredPosition(engine::Vector2(4, 5));
    EXPECT_EQ(data.anchoredPosition3D(), Vector3(4, 5, 0));
}

// Unlike MakeGrid, Make adds the component to an active object. The update mode starts as Lazy, so
// a test wanting direct writes has to switch it first.
class LazyTransformTest : public UiRecordsTest {
protected:
    LazyTransform& Make() { return *SceneObject::Create("Lazy").AddComponent<LazyTransform>(); }
};

TEST_F(LazyTransformTest, EachLateFrameCoversTheFrameTimeOverTheDelayOfWhatRemains) {
    LazyTransform& lazy = Make();
    lazy.Position(Vector3(3, 0, 0));
    // The getter returns the target, not where the object is now; the transform has not moved
    // before the first frame.
    EXPECT_EQ(lazy.Position(), Vector3(3, 0, 0));
    EXPECT_EQ(lazy.transform().position(), Vector3::zero());
    m_World.Step(1, 1.0 / 60.0);
    // One frame of 1/60 s covers 1/30 of the distance, which implies a default delay of 0.5 s: 3 *
    // (1/60) / 0.5 = 0.1. The flag stays set because 2.9 units remain.
    EXPECT_NEAR(lazy.transform().position().x, 3.0f / 30.0f, 1e-5f);
    EXPECT_TRUE(lazy.positionDirty);
}

TEST_F(LazyTransformTest, ANearTargetIsReachedInOneFrame) {
    LazyTransform& lazy = Make();
    lazy.LocalPosition(Vector3(0.0005f, 0, 0));
    m_World.Step();
    // A fractional step alone would stop short, so a small enough remainder is closed exactly and
    // the flag cleared.
    EXPECT_EQ(lazy.transform().localPosition(), Vector3(0.0005f, 0, 0));
    EXPECT_FALSE(lazy.positionDirty);
}

TEST_F(LazyTransformTest, ImmediateModeMovesAtOnce) {
    LazyTransform& lazy = Make();
    lazy.updateMode = LazyTransform::UpdateMode::Immediately;
    lazy.Position(Vector3(1, 2, 3));
    // No World step comes between the setter and this check: the setter itself has to write the
    // transform and leave no pending target.
    EXPECT_EQ(lazy.transform().position(), Vector3(1, 2, 3));
    EXPECT_FALSE(lazy.positionDirty);
    EXPECT_FALSE(lazy.keepWPositionTarget);
    lazy.Rotation(Quaternion::Euler(0, 45, 0));
    EXPECT_TRUE(Quaternion::Approximately(lazy.transform().rotation(), Quaternion::Euler(0, 45, 0)));
}

TEST_F(LazyTransformTest, RotationAndScaleArriveAndStopEndsTheMotionInPlace) {
    LazyTransform& lazy = Make();
    lazy.Rotation(Quaternion::Euler(0, 90, 0));
    lazy.LocalScale(Vector3(2, 2, 2));
    // Long enough for the shrinking steps to get near the target, where the motion ends and both
    // flags clear.
    m_World.StepSeconds(20.0);
    EXPECT_FALSE(lazy.rotationDirty);
    EXPECT_FALSE(lazy.scaleDirty);
    EXPECT_TRUE(Quaternion::Approximately(lazy.transform().rotation(), Quaternion::Euler(0, 90, 0)));
    lazy.Position(Vector3(10, 0, 0));
    m_World.Step();
    const Vector3 reached = lazy.transform().position();
    lazy.Stop();
    EXPECT_FALSE(lazy.positionDirty);
    EXPECT_EQ(lazy.updateMode, LazyTransform::UpdateMode::Lazy);
    m_World.Step();
    // The extra frame shows that Stop dropped the target at (10, 0, 0). The object stays where it
    // was, and the mode is still Lazy.
    EXPECT_EQ(lazy.transform().position(), reached);
}

TEST_F(LazyTransformTest, AWorldScaleUnderAScaledParentBecomesALocalScale) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform().localScale(Vector3(2, 4, 1));
    auto* lazy = SceneObject::Create("Lazy", &parent.transform()).AddComponent<LazyTransform>();
    // Divides per axis by the parent's scale: 4/2 = 2, 4/4 = 1 and 4/1 = 4.
    ExpectNear(lazy->World2LocalScale(Vector3(4, 4, 4)), Vector3(2, 1, 4), "local scale");
}

} // namespace

#include "engine/input/InputFeed.h"
#include "engine/input/InputScript.h"
#include "ui/VideoRecordingFingerController.h"

namespace {

TEST_F(LazyTransformTest, TheFingerImageTrailsThePointerAndShrinksWhilePressed) {
    LazyTransform& lazy = Make();
    auto* finger = lazy.sceneObject().AddComponent<VideoRecordingFingerController>();
    finger->lazyTransform = engine::Ref<LazyTransform>(&lazy);
    engine::InputFeed::Play(std::make_shared<engine::InputScript>(
        engine::InputScript::Parse("0 move 100 200\n1 down 100 200\n4 up 100 200\n")));
    // Two frames take the script past its press, and the five after that past its release.
    m_World.Step(2);
    // Both getters report targets, so the checks can be exact although the image may still be on
    // its way. The next line accepts either state of the motion.
    EXPECT_EQ(lazy.Position(), Vector3(100, 200, 0));
    EXPECT_TRUE(lazy.positionDirty || lazy.transform().position() == Vector3(100, 200, 0));
    EXPECT_EQ(lazy.LocalScale(), Vector3::one() * 0.9f);
    m_World.Step(5);
    EXPECT_EQ(lazy.LocalScale(), Vector3::one());
}

} // namespace
