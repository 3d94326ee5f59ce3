/*
 * Runs the scene, transform, mesh, UI, colour, tween and animator helpers against a small live
 * world and checks the state they leave behind. Each test gets a fresh fixture, which builds the
 * world and registers the types before the test creates its objects. Effects that take time, such
 * as deferred destruction and tweens, show up only once the test steps the world. Many tests loop
 * over a local table of cases and attach the case name to each check, so a failure tells which row
 * broke.
 */
#include "core/CoreTypes.h"
#include "core/helpers/ComponentExtensions.h"
#include "core/helpers/ExtensionMethods.h"
#include "core/helpers/ImageExtensions.h"
#include "core/helpers/MeshHelper.h"
#include "core/helpers/ObjectExtensions.h"
#include "core/helpers/PlayerInputHelper.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/helpers/TestCombatEffectDataSerializing.h"
#include "core/helpers/TransformExt.h"
#include "core/helpers/TransformExtensions.h"
#include "core/helpers/VectorExtensions.h"
#include "ui/RectTransformData.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParentConstraint.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Plane.h"
#include "engine/object/Destroy.h"
#include "engine/player/ContentLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameTypes.h"
#include "rpg/RpgTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Compares each component on its own within 1e-4, since positions that went through parent
// transforms carry float error. The checks are non-fatal, so a loop over cases carries on after a
// mismatch, and the label tells which case it was.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class Marker : public engine::Behaviour {};
// Has no engine base class, so the null test can also be tried on a type that has no destroyed
// state.
struct PlainThing {};

class SceneHelpersTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the world already exists when the types
    // are registered. A derived fixture's constructor runs after this one and can create
    // components at once.
    SceneHelpersTest() {
        RegisterCoreTypes();
        RegisterGameTypes(); // the presentation layers and every module
    }
    engine::testing::World m_World;
};

TEST_F(SceneHelpersTest, TheNullTestSeesDestroyedObjects) {
    Marker* live = SceneObject::Create("Live").AddComponent<Marker>();
    Marker* doomed = SceneObject::Create("Doomed").AddComponent<Marker>();
    // Taken while the component is alive, so it covers a reference whose target dies later, as
    // opposed to the empty reference tested below.
    const engine::Ref<Marker> doomedRef(doomed);
    engine::DestroyImmediate(doomed);
    PlainThing plain;
    // A bare nullptr has no pointee type, so the cast supplies one.
    EXPECT_TRUE(ObjectExtensions::IsNullOrDestroyed(static_cast<const Marker*>(nullptr)));
    EXPECT_TRUE(ObjectExtensions::IsNullOrDestroyed(engine::Ref<Marker>()));
    EXPECT_TRUE(ObjectExtensions::IsNullOrDestroyed(doomedRef));
    EXPECT_TRUE(ObjectExtensions::IsNullOrDestroyed(doomed)); // same frame: memory still there
    EXPECT_FALSE(ObjectExtensions::IsNullOrDestroyed(live));
    EXPECT_FALSE(ObjectExtensions::IsNullOrDestroyed(engine::Ref<Marker>(live)));
    // For objects outside the engine only the pointer itself counts: a non-null one is never
    // reported as destroyed.
    EXPECT_FALSE(ObjectExtensions::IsNullOrDestroyed(&plain));
    EXPECT_FALSE(ObjectExtensions::IsNullOrDestroyed(std::make_shared<PlainThing>()));
}

TEST_F(SceneHelpersTest, ComponentSearchesAndGetOrAdd) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& child = SceneObject::Create("Child", &root.transform());
    auto* own = root.AddComponent<Marker>();
    Marker* found = nullptr;
    // Only the root carries a Marker, so finding it proves that the search through the children
    // starts at the object itself. The parent search below starts at the child and has to climb
    // one level.
    EXPECT_TRUE(ComponentExtensions::TryGetComponentInChildren(&root.transform(), found));
    EXPECT_EQ(found, own);
    EXPECT_TRUE(ComponentExtensions::TryGetComponentInParent(&child.transform(), found));
    EXPECT_EQ(found, own);
    engine::CanvasGroup* group = nullptr;
    EXPECT_FALSE(ComponentExtensions::TryGetComponentInParent(&child.transform(), group));
    EXPECT_EQ(group, nullptr);
    // A null start is an error and throws, unlike a search that finds nothing, which returns
    // false.
    EXPECT_THROW(ComponentExtensions::TryGetComponentInChildren<Marker>(nullptr, found),
                 engine::NullReferenceError);
    // An existing component is returned, not duplicated. The child has none, so the first call
    // adds one there, and the repeated call has to return that same pointer. Both an object and a
    // transform are accepted as the start.
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(&root), own);
    Marker* added = SceneObjectExtensions::GetOrAddComponent<Marker>(&child.transform());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(&added->sceneObject(), &child);
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(&child), added);
}

// The target sits at local (1, 2, 3) under a parent at (10, 0, 0), so its world position is (11,
// 2, 3), and the two spaces give different results. Each copy is a root object with default
// values, so a part whose flag is not set must stay at the origin, unrotated or at scale one.
TEST_F(SceneHelpersTest, CloneTransformCopiesTheFlaggedPartsInTheGivenSpace) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform().position(Vector3(10, 0, 0));
    SceneObject& target = SceneObject::Create("Target", &parent.transform());
    target.transform().localPosition(Vector3(1, 2, 3));
    target.transform().localRotation(engine::Quaternion::Euler(0, 90, 0));
    target.transform().localScale(Vector3(2, 2, 2));
    struct Case {
        const char* name;
        TransformConstraint flags;
        engine::Space space;
        Vector3 position;
        bool rotated;
        Vector3 scale;
    };
    const Case cases[] = {
        {"world position and scale",
         TransformConstraint::Position | TransformConstraint::Scale,
         engine::Space::World,
         {11, 2, 3},
         false,
         {2, 2, 2}},
        {"local position", TransformConstraint::Position, engine::Space::Self, {1, 2, 3}, false, {1, 1, 1}},
        {"all local", TransformConstraint::All, engine::Space::Self, {1, 2, 3}, true, {2, 2, 2}},
        {"none", TransformConstraint::None, engine::Space::World, {0, 0, 0}, false, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SceneObject& copy = SceneObject::Create(c.name);
        TransformExtensions::CloneTransform(copy.transform(), target.transform(), c.flags, c.space);
        ExpectNear(copy.transform().position(), c.position, c.name);
        // Only whether the copy is turned at all is compared: the target's 90 degrees about y must
        // arrive with the rotation flag and must not leak in without it.
        EXPECT_EQ(
            engine::Quaternion::Approximately(copy.transform().rotation(), engine::Quaternion::identity()),
            !c.rotated)
            << c.name;
        ExpectNear(copy.transform().localScale(), c.scale, c.name);
    }
    // Comes after the loop because it overwrites the values that the cases copy from. The reset is
    // local: the parent stays at (10, 0, 0).
    TransformExtensions::ResetTransform(target.transform());
    EXPECT_EQ(target.transform().localPosition(), Vector3::zero());
    EXPECT_EQ(target.transform().localScale(), Vector3::one());
}

TEST_F(SceneHelpersTest, FlatteningPutsEveryObjectUnderTheContainerWhereItWas) {
    SceneObject& holder = SceneObject::Create("Holder");
    SceneObject& top = SceneObject::Create("Top", &holder.transform());
    top.transform().position(Vector3(1, 0, 0));
    // Collected depth first as Top, C0, G0, C1, G1, C2, G2, which is also the order expected among
    // the container's children. The later checks index this list, so its order matters.
    std::vector<SceneObject*> all{&top};
    std::vector<Vector3> world;
    for (int i = 0; i < 3; ++i) {
        SceneObject& child = SceneObject::Create("C" + std::to_string(i), &top.transform());
        child.transform().localPosition(Vector3(0, static_cast<float>(i + 1), 0));
        SceneObject& grandchild = SceneObject::Create("G" + std::to_string(i), &child.transform());
        grandchild.transform().localPosition(Vector3(0, 0, 1));
        all.push_back(&child);
        all.push_back(&grandchild);
    }
    // World positions have to be noted before the call, while the old hierarchy still defines
    // them: C0 is at (1, 1, 0) and G0 at (1, 1, 1).
    for (SceneObject* o : all)
        world.push_back(o->transform().position());
    SceneObject& container = SceneObject::Create("Container");
    // The offset makes a plain reparenting that keeps local values fail: to stay at world (1, 0,
    // 0), Top needs the local position (1, 5, 0) under this container.
    container.transform().position(Vector3(0, -5, 0));
    Corvane::Utils::TransformExt::Flattern(top.transform(), true, container.transform());
    // One top object, three children and three grandchildren make seven direct children, so no
    // nesting is left.
    EXPECT_EQ(container.transform().childCount(), 7);
    EXPECT_EQ(&container.transform().GetChild(0), &top.transform());
    EXPECT_EQ(container.transform().GetChild(1).name(), "C0");
    EXPECT_EQ(container.transform().GetChild(2).name(), "G0");
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->transform().parent(), &container.transform()) << all[i]->name();
        ExpectNear(all[i]->transform().position(), world[i], all[i]->name());
        // Each moved object remembers its former parent as the single source of a constraint, at
        // full weight but switched off. The two fatal checks guard the pointer and the index used
        // after them.
        auto* constraint = all[i]->GetComponent<engine::ParentConstraint>();
        ASSERT_NE(constraint, nullptr) << all[i]->name();
        ASSERT_EQ(constraint->sourceCount(), 1);
        EXPECT_EQ(constraint->GetSource(0).weight, 1.0f);
        EXPECT_FALSE(constraint->constraintActive);
    }
    // The sources are the parents from before the flattening, not the container. Top's source is
    // Holder, which lies outside the flattened branch, and G0's is C0, which was moved itself.
    EXPECT_EQ(all[0]->GetComponent<engine::ParentConstraint>()->GetSource(0).sourceTransform.get(),
              &holder.transform());
    EXPECT_EQ(all[1]->GetComponent<engine::ParentConstraint>()->GetSource(0).sourceTransform.get(),
              &top.transform());
    EXPECT_EQ(all[2]->GetComponent<engine::ParentConstraint>()->GetSource(0).sourceTransform.get(),
              &all[1]->transform());

    SceneObject& rootTop = SceneObject::Create("RootTop");
    Corvane::Utils::TransformExt::Flattern(rootTop.transform(), true, container.transform());
    EXPECT_EQ(rootTop.GetComponent<engine::ParentConstraint>(), nullptr); // it had no parent
}

TEST_F(SceneHelpersTest, ChildListsCopiesAndDestroyingChildren) {
    SceneObject& a = SceneObject::Create("A");
    // With no children the call must do nothing, and in particular must not destroy the object it
    // was given.
    Corvane::Utils::TransformExt::DestroyChildren(a.transform());
    m_World.Step();
    EXPECT_TRUE(a.IsAlive());
    SceneObject& c0 = SceneObject::Create("C0", &a.transform());
    SceneObject& c1 = SceneObject::Create("C1", &a.transform());
    // Direct children only, in sibling order; the vector comparison checks both the order and the
    // count.
    EXPECT_EQ(Corvane::Utils::TransformExt::GetChildren(a.transform()),
              (std::vector<engine::Transform*>{&c0.transform(), &c1.transform()}));
    SceneObject& other = SceneObject::Create("Other");
    other.transform().position(Vector3(4, 5, 6));
    other.transform().localScale(Vector3(2, 2, 2));
    SceneObject& scaledParent = SceneObject::Create("ScaledParent");
    scaledParent.transform().localScale(Vector3(4, 4, 4));
    SceneObject& copy = SceneObject::Create("Copy", &scaledParent.transform());
    // The copy matches the other object in world terms, so its local scale must make up for the
    // parent: 2 / 4 = 0.5 on each axis.
    Corvane::Utils::TransformExt::CopyTransfrom(copy.transform(), other.transform());
    ExpectNear(copy.transform().position(), Vector3(4, 5, 6), "position");
    ExpectNear(copy.transform().localScale(), Vector3(0.5f, 0.5f, 0.5f), "scale through the parent");
    // Taken before the destruction, because the plain C++ references c0 and c1 cannot tell whether
    // their objects are still alive.
    const engine::Ref<SceneObject> r0(&c0), r1(&c1);
    Corvane::Utils::TransformExt::DestroyChildren(a.transform());
    EXPECT_TRUE(r0); // at the end of the frame
    m_World.Step();
    EXPECT_FALSE(r0);
    EXPECT_FALSE(r1);
}

TEST_F(SceneHelpersTest, RectTransformCopiesAndRecords) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    auto* root = canvas.AddComponent<engine::RectTransform>();
    root->sizeDelta(Vector2(300, 200));
    auto* a = SceneObject::Create("A", root).AddComponent<engine::RectTransform>();
    a->anchorMin(Vector2(0.2f, 0.1f));
    a->anchorMax(Vector2(0.7f, 0.6f));
    a->pivot(Vector2(1, 0));
    a->sizeDelta(Vector2(12, -8));
    a->anchoredPosition3D(Vector3(4, 5, 6));
    // The first pass copies directly from one transform to the other; the second goes through a
    // RectTransformData record. Both must give the same result, so a property that one route
    // handles and the other drops fails in one pass only.
    for (const bool throughRecord : {false, true}) {
        auto* b = SceneObject::Create("B", root).AddComponent<engine::RectTransform>();
        if (throughRecord) {
            TransformExtensions::ApplyRectTransformData(*b, RectTransformData(*a));
        } else {
            TransformExtensions::CloneRectTransform(*b, *a);
        }
        EXPECT_EQ(b->anchorMin(), a->anchorMin()) << throughRecord;
        EXPECT_EQ(b->anchorMax(), a->anchorMax()) << throughRecord;
        EXPECT_EQ(b->pivot(), a->pivot()) << throughRecord;
        EXPECT_NEAR(b->sizeDelta().x, 12.0f, 1e-4f) << throughRecord;
        ExpectNear(b->anchoredPosition3D(), Vector3(4, 5, 6), throughRecord ? "record" : "clone");
        // Both transforms hang under the same 300 by 200 parent, so equal anchors, pivot and size
        // must also give an equal final rect.
        EXPECT_EQ(b->rect().size(), a->rect().size()) << throughRecord;
    }
}

// Components on axes that are not selected pass through Clamp unchanged but come out of GetAxes as
// zero. For x and z, (5, -5, 5) is clamped to (1, -5, 1), where y keeps its out-of-range -5, and
// is picked as (5, 0, 5).
TEST_F(SceneHelpersTest, VectorClampsAndAxes) {
    struct Case {
        const char* name;
        Vector3 value;
        Axis axes;
        Vector3 clamped;
        Vector3 picked;
    };
    const Case cases[] = {
        {"x and z", {5, -5, 5}, Axis::X | Axis::Z, {1, -5, 1}, {5, 0, 5}},
        {"y", {1, 2, 3}, Axis::Y, {1, 1, 3}, {0, 2, 0}},
        {"none", {-3, 9, 0.5f}, Axis::None, {-3, 9, 0.5f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VectorExtensions::Clamp(c.value, Vector3::zero(), Vector3::one(), c.axes), c.clamped)
            << c.name;
        EXPECT_EQ(VectorExtensions::GetAxes(c.value, c.axes), c.picked) << c.name;
    }
    // Without an axis argument all three components are clamped.
    EXPECT_EQ(VectorExtensions::Clamp(Vector3(5, -5, 0.5f), Vector3::zero(), Vector3::one()),
              Vector3(1, 0, 0.5f));
}

// Returns a new mesh on each call, so a test can lock one without touching the others. The winding
// agrees with the normals: the cross product of the edges (0, 1, 0) and (1, 0, 0) is (0, 0, -1).
// The third tangent has the opposite w, so a sign flip can be told from a fixed value.
std::shared_ptr<engine::Mesh> Triangle(const std::string& name) {
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->vertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->uv({{0, 0}, {0, 1}, {1, 0}});
    mesh->normals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->tangents({{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, -1}});
    mesh->triangles({0, 1, 2});
    return mesh;
}

// Turning the faces round takes three changes together: negated normals, a flipped tangent w and a
// reversed index order, which reverses the winding. Vertex count and texture coordinates stay as
// they were.
TEST_F(SceneHelpersTest, AnInvertedMeshFacesTheOtherWay) {
    const auto inverted = MeshHelper::CreateInvertedMesh(*Triangle("Tri"));
    EXPECT_EQ(inverted->vertices().size(), 3u);
    EXPECT_EQ(inverted->normals()[0], Vector3(0, 0, 1));
    EXPECT_EQ(inverted->tangents()[0].w, -1.0f);
    EXPECT_EQ(inverted->tangents()[2].w, 1.0f);
    EXPECT_EQ(inverted->triangles(), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(inverted->uv()[1], Vector2(0, 1));
}

// A refused combination returns null and logs an error instead of throwing. Two readable parts are
// enough, as the last call shows. The messages are matched as text, so rewording them in the
// helper breaks this test.
TEST_F(SceneHelpersTest, CombiningMeshesNeedsTwoReadableOnes) {
    auto unreadable = Triangle("Locked");
    unreadable->isReadable(false);
    struct Case {
        const char* name;
        std::vector<MeshHelper::MeshAndMatrix> parts;
        std::string error;
    };
    const Case cases[] = {
        {"none", {}, "Meshes length need to greater than 2!!!"},
        {"one", {{Triangle("A"), std::nullopt}}, "Meshes length need to greater than 2!!!"},
        {"unreadable",
         {{Triangle("A"), std::nullopt}, {unreadable, std::nullopt}},
         "Mesh Locked is not Readable"},
    };
    for (const Case& c : cases) {
        // The first two rows expect the same message, so without clearing, the second could pass
        // on the error left by the first.
        m_World.log().Clear();
        EXPECT_EQ(MeshHelper::CombineMeshes(c.parts), nullptr) << c.name;
        EXPECT_TRUE(m_World.log().Contains(engine::LogLevel::Error, c.error)) << c.name;
    }
    // The second triangle's vertices follow the first one's, so index 3 is its corner (0, 0, 0)
    // moved by its matrix to (0, 0, 5). Corners that coincide in x and y are not merged: 3 + 3
    // stays 6.
    const auto combined = MeshHelper::CombineMeshes(
        {{Triangle("A"), std::nullopt}, {Triangle("B"), engine::Matrix4x4::Translate(Vector3(0, 0, 5))}});
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->vertexCount(), 6);
    EXPECT_EQ(combined->triangles().size(), 6u);
    EXPECT_EQ(combined->vertices()[3], Vector3(0, 0, 5));
}

// Sets up a 200 by 40 bar with an image inside. The raycast padding takes 10 + 10 = 20
// horizontally and 4 + 6 = 10 vertically, and the unequal sums show whether the right pair is used
// for each axis.
class SlicedFillTest : public SceneHelpersTest {
protected:
    SlicedFillTest() {
        SceneObject& parentObject = SceneObject::Create("Bar");
        m_Parent = parentObject.AddComponent<engine::RectTransform>();
        m_Parent->sizeDelta(Vector2(200, 40));
        SceneObject& fill = SceneObject::Create("Fill", m_Parent);
        fill.AddComponent<engine::RectTransform>();
        m_Image = fill.AddComponent<engine::Image>();
        m_Image->raycastPadding(engine::Vector4(10, 4, 10, 6));
    }
    engine::RectTransform* m_Parent = nullptr;
    engine::Image* m_Image = nullptr;
};

// The size runs from the padding at fill 0 to the parent's full extent at fill 1. Half
// horizontally is 20 + 0.5 * (200 - 20) = 110; half vertically is 10 + 0.5 * (40 - 10) = 25. The
// inverse flag picks the edge that stays put: 110 from the left spans -100 to 10, from the right
// -10 to 100.
TEST_F(SlicedFillTest, TheFillResizesTheImageFromAnEdgeDownToItsPadding) {
    struct Case {
        const char* name;
        float fill;
        bool horizontal, inverse;
        float size;             // along the axis
        float edgeMin, edgeMax; // the rect's extent along the axis in the parent
    };
    const Case cases[] = {
        {"half from the left", 0.5f, true, false, 110, -100, 10},
        {"half from the right", 0.5f, true, true, 110, -10, 100},
        {"empty keeps the padding", 0.0f, true, false, 20, -100, -80},
        {"above one is full", 3.0f, true, false, 200, -100, 100},
        {"vertical from the bottom", 0.5f, false, false, 25, -20, 5},
        {"vertical from the top", 1.0f, false, true, 40, -20, 20},
    };
    for (const Case& c : cases) {
        // The same image goes through all rows, so each call has to replace the layout left by the
        // one before.
        ImageExtensions::SetSlicedFillAmount(*m_Image, c.fill, c.horizontal, c.inverse);
        const engine::Rect rect = m_Image->rectTransform()->rect();
        const Vector3 at = m_Image->transform().localPosition();
        const float size = c.horizontal ? rect.width() : rect.height();
        // The rect is measured from the image's own pivot, so adding the local position turns its
        // lower edge into the parent's coordinates.
        const float min = (c.horizontal ? at.x + rect.xMin() : at.y + rect.yMin());
        EXPECT_NEAR(size, c.size, 1e-3f) << c.name;
        EXPECT_NEAR(min, c.edgeMin, 1e-3f) << c.name;
        EXPECT_NEAR(min + size, c.edgeMax, 1e-3f) << c.name;
        // Reading back undoes the size formula, (110 - 20) / 180 = 0.5, and needs no direction
        // because only the size counts. A fill above one reads back as 1.
        EXPECT_NEAR(ImageExtensions::GetSlicedFillAmount(*m_Image, c.horizontal), std::min(c.fill, 1.0f),
                    1e-5f)
            << c.name;
    }
}

// The image has a RectTransform of its own but no parent, so there is no extent to fill, and the
// call throws.
TEST_F(SlicedFillTest, AnImageOutsideARectParentFails) {
    SceneObject& loose = SceneObject::Create("Loose");
    loose.AddComponent<engine::RectTransform>();
    auto* image = loose.AddComponent<engine::Image>();
    EXPECT_THROW(ImageExtensions::SetSlicedFillAmount(*image, 0.5f, true, false), engine::NullReferenceError);
}

TEST_F(SlicedFillTest, TheFillTweenIsTheImagesAndEndsClamped) {
    ImageExtensions::SetSlicedFillAmount(*m_Image, 0.0f, true, false);
    ImageExtensions::DOSlicedFillAmount(*m_Image, 2.0f, 0.5f, true, false);
    // Steps past the 0.5 second duration so that the tween finishes. It aims at 2 but must end at
    // a fill of 1.
    m_World.StepSeconds(0.6);
    EXPECT_NEAR(ImageExtensions::GetSlicedFillAmount(*m_Image, true), 1.0f, 1e-5f);
    ImageExtensions::DOSlicedFillAmount(*m_Image, 0.0f, 1.0f, true, false);
    m_World.StepSeconds(0.2);
    // Killing by image works only if the tween is registered with the image as its target. The
    // kill comes 0.2 seconds into a one second tween, so the fill has left 1, and it must then
    // hold exactly through another second.
    engine::DOKill(*m_Image);
    const float stopped = ImageExtensions::GetSlicedFillAmount(*m_Image, true);
    EXPECT_LT(stopped, 1.0f);
    m_World.StepSeconds(1.0);
    EXPECT_EQ(ImageExtensions::GetSlicedFillAmount(*m_Image, true), stopped);
}

TEST_F(SceneHelpersTest, ColourTestsAndConversions) {
    // IsEqualTo ignores alpha but compares the other channels exactly. Approximate tolerates tiny
    // differences but includes alpha, unless its last argument is true.
    EXPECT_TRUE(ExtensionMethods::IsEqualTo(Color(1, 0.5f, 0, 1), Color(1, 0.5f, 0, 0)));
    EXPECT_FALSE(ExtensionMethods::IsEqualTo(Color(1, 0.5f, 0, 1), Color(1, 0.5000001f, 0, 1)));
    EXPECT_TRUE(ExtensionMethods::Approximate(Color(1, 0.5f, 0, 1), Color(1, 0.5000001f, 0, 1)));
    EXPECT_FALSE(ExtensionMethods::Approximate(Color(1, 0.5f, 0, 1), Color(1, 0.5f, 0, 0)));
    EXPECT_TRUE(ExtensionMethods::Approximate(Color(1, 0.5f, 0, 1), Color(1, 0.5f, 0, 0), true));
    // Pure red shows the red weight alone, 0.3, in all three channels, and alpha is kept.
    const Color grey = ExtensionMethods::ToGrayscale(Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(grey.r, 0.3f);
    EXPECT_FLOAT_EQ(grey.g, 0.3f);
    EXPECT_FLOAT_EQ(grey.b, 0.3f);
    EXPECT_FLOAT_EQ(grey.a, 0.5f);
    // The factor multiplies the colour channels, 0.5 * 3 = 1.5 and 0.25 * 3 = 0.75, while alpha is
    // set to 1 whatever it was before.
    const Color brighter = ExtensionMethods::ChangeBrightness(Color(0.5f, 0.25f, 0, 0.2f), 3.0f);
    EXPECT_NEAR(brighter.r, 1.5f, 1e-5f); // above 1 allowed
    EXPECT_NEAR(brighter.g, 0.75f, 1e-5f);
    EXPECT_EQ(brighter.a, 1.0f);
    EXPECT_EQ(ExtensionMethods::ToTransparent(Color(0.2f, 0.4f, 0.6f, 1)), Color(0.2f, 0.4f, 0.6f, 0));
    EXPECT_EQ(ExtensionMethods::ToTransparent(engine::Color32(1, 2, 3, 255)).a, 0);
}

TEST_F(SceneHelpersTest, FocusingAScrollViewCentresThePointWhereTheContentIsLarger) {
    SceneObject& viewObject = SceneObject::Create("View");
    auto* viewport = viewObject.AddComponent<engine::RectTransform>();
    viewport->sizeDelta(Vector2(100, 100));
    auto* scroll = viewObject.AddComponent<engine::ScrollRect>();
    SceneObject& contentObject = SceneObject::Create("Content", viewport);
    auto* content = contentObject.AddComponent<engine::RectTransform>();
    content->sizeDelta(Vector2(500, 80));
    scroll->content = engine::Ref<engine::RectTransform>(content);
    scroll->viewport = engine::Ref<engine::RectTransform>(viewport);
    // An axis that cannot scroll reports the current position, so this is kept for comparison.
    const Vector2 before = scroll->normalizedPosition();
    const Vector2 p = ExtensionMethods::CalculateFocusedScrollPosition(*scroll, Vector2(250, 40));
    EXPECT_FLOAT_EQ(p.x, 0.5f); // (250 - 50) / (500 - 100)
    EXPECT_EQ(p.y, before.y);   // the content fits vertically
    // Points near the ends cannot be centred and are clamped: (10 - 50) / 400 is -0.1 and becomes
    // 0, and (490 - 50) / 400 is 1.1 and becomes 1.
    EXPECT_FLOAT_EQ(ExtensionMethods::CalculateFocusedScrollPosition(*scroll, Vector2(10, 40)).x, 0.0f);
    EXPECT_FLOAT_EQ(ExtensionMethods::CalculateFocusedScrollPosition(*scroll, Vector2(490, 40)).x, 1.0f);
    // Switching an axis off has the same effect as content that fits: the current position is
    // returned, although the point alone would give 1.
    scroll->horizontal = false;
    EXPECT_EQ(ExtensionMethods::CalculateFocusedScrollPosition(*scroll, Vector2(490, 40)).x, before.x);
    scroll->horizontal = true;
    // Unlike the calculation, this moves the view: (350 - 50) / 400 = 0.75.
    ExtensionMethods::FocusAtPoint(*scroll, Vector2(350, 40));
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.75f, 1e-4f);

    SceneObject& loose = SceneObject::Create("Loose");
    auto* looseScroll = loose.AddComponent<engine::ScrollRect>();
    // The content is a proper RectTransform, so what is lacking is on the view's side: no viewport
    // is set, and its own object was given no RectTransform.
    looseScroll->content =
        engine::Ref<engine::RectTransform>(SceneObject::Create("C").AddComponent<engine::RectTransform>());
    EXPECT_THROW(ExtensionMethods::CalculateFocusedScrollPosition(*looseScroll, Vector2(0, 0)),
                 engine::InvalidCastError);
}

TEST_F(SceneHelpersTest, APointerRayMeetsThePlaneEvenBehindTheCamera) {
    SceneObject& cameraObject = SceneObject::Create("Camera");
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // The later checks divide by this component, and it must be positive for z = 10 to lie ahead
    // and z = -5 behind.
    ASSERT_GT(ray.direction().z, 0.0f);
    // Planes z = 10 (ahead) and z = -5 (behind): the point lies on them either way.
    for (const float z : {10.0f, -5.0f}) {
        // The plane holds the points where normal · p + distance = 0, so z = 10 needs the distance
        // -10. For the plane behind, the factor along the ray is negative, and the point must
        // still be returned.
        const Vector3 point =
            ExtensionMethods::ScreenPointOnPlane(engine::Plane(Vector3(0, 0, 1), -z), *camera);
        EXPECT_NEAR(point.z, z, 1e-3f);
        ExpectNear(point, ray.origin() + ray.direction() * ((z - ray.origin().z) / ray.direction().z),
                   "on the ray");
    }
    // A plane parallel to the ray gives the ray's origin.
    engine::Plane parallel(Vector3::up(), 3.0f);
    // The dot product with the direction (x, y, z) is y * x - x * y + 0 = 0, so the ray has no
    // single meeting point with the plane.
    parallel.normal(Vector3(ray.direction().y, -ray.direction().x, 0.0f)); // exactly across the ray
    ExpectNear(ExtensionMethods::ScreenPointOnPlane(parallel, *camera), ray.origin(), "parallel");
}

TEST_F(SceneHelpersTest, FadesAndScalesKillRunningTweensAndCallBack) {
    SceneObject& panel = SceneObject::Create("Panel");
    auto* group = panel.AddComponent<engine::CanvasGroup>();
    group->alpha(0.0f);
    // Fade-in and scale-up add 1 and fade-out adds 10, so the total tells which callbacks ran.
    int done = 0;
    ExtensionMethods::FadeIn(
        *group, 0.5f, [&done] { ++done; }, true);
    m_World.StepSeconds(0.2);
    ExtensionMethods::FadeOut(*group, 0.5f, [&done] { done += 10; });
    // By now 0.9 seconds have passed, enough for both fades, so a surviving fade-in would have
    // brought the count to 11.
    m_World.StepSeconds(0.7);
    EXPECT_EQ(done, 10); // the fade-in was killed without completing
    EXPECT_EQ(group->alpha(), 0.0f);
    // An empty callback is accepted. The 0.5 second delay plus 0.3 seconds of scaling end at 0.8,
    // between the two checks at 0.4 and 1.0.
    ExtensionMethods::ScaleDown(panel.transform(), 0.3f, {}, 0.5f);
    m_World.StepSeconds(0.4);
    EXPECT_EQ(panel.transform().localScale(), Vector3::one()); // still waiting for the delay
    m_World.StepSeconds(0.6);
    EXPECT_EQ(panel.transform().localScale(), Vector3::zero());
    ExtensionMethods::ScaleUp(panel.transform(), 0.3f, [&done] { ++done; });
    m_World.StepSeconds(0.5);
    EXPECT_EQ(panel.transform().localScale(), Vector3::one());
    EXPECT_EQ(done, 11);
}

// Two triggers are set so that a reset which stops after the first one fails, and the bool shows
// that other parameter types keep their values. GetBool is used to read the triggers back as well.
TEST_F(SceneHelpersTest, ResettingTriggersClearsEveryTriggerAndNothingElse) {
    auto& controller = engine::CreateAsset<engine::AnimatorController>();
    auto param = [](const char* name, engine::AnimatorControllerParameterType type) {
        engine::AnimatorControllerParameter p;
        p.name = name;
        p.type = type;
        return p;
    };
    controller.parameters = {param("Attack", engine::AnimatorControllerParameterType::Trigger),
                             param("Hit", engine::AnimatorControllerParameterType::Trigger),
                             param("Running", engine::AnimatorControllerParameterType::Bool)};
    auto* animator = SceneObject::Create("Hero").AddComponent<engine::Animator>();
    animator->runtimeAnimatorController(engine::Ref<engine::AnimatorController>(&controller));
    animator->SetTrigger("Attack");
    animator->SetTrigger("Hit");
    animator->SetBool("Running", true);
    ExtensionMethods::ResetAllTriggers(*animator);
    EXPECT_FALSE(animator->GetBool("Attack"));
    EXPECT_FALSE(animator->GetBool("Hit"));
    EXPECT_TRUE(animator->GetBool("Running"));
}

// This test creates no event system, and both queries must then answer false instead of failing.
TEST_F(SceneHelpersTest, WithoutAnEventSystemNoPointerIsOnTheInterface) {
    EXPECT_FALSE(ExtensionMethods::IsPointerOverUIObject());
    EXPECT_FALSE(PlayerInputHelper::IsPressedGUIElement());
}

TEST_F(SceneHelpersTest, TheTestAssetHoldsACombatEffectRecord) {
    engine::InstallContent("/nonexistent");
    // The effect record is the RPG framework's, so its module registers both.
    RegisterRpgTypes();
    // The asset text is passed in directly, so no file is read for it. The record is named by its
    // type string, which can be resolved only if that type was registered before this call.
    auto report = engine::AssetDatabase::LoadFiles({{"tests/EffectRecord.asset.json",
                                                     R"({"type": "TestCombatEffectDataSerializing",
              "fields": {"combatEffectData": {"$type": "Corvane::RPG::ICombatEffectData"}}})"}});
    // The message is evaluated only when the check fails, so front() is not called on the empty
    // error list of a good load.
    ASSERT_TRUE(report.ok()) << report.errors.front();
    // Assets are looked up by path without the ".asset.json" ending.
    auto* asset = engine::AssetDatabase::Load<TestCombatEffectDataSerializing>("tests/EffectRecord");
    ASSERT_NE(asset, nullptr);
    EXPECT_NE(asset->combatEffectData, nullptr);
}

} // namespace
