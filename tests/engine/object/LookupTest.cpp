/*
 * Checks component lookups: on one object, down through children, up through parents and over the
 * loaded scenes. A lookup is an is-a test, so asking for a base class or an interface also finds
 * the derived types. Lookups go through ComponentCast, which remembers its answers by type, and
 * the tests hold it against a plain dynamic_cast. The order of results is part of the contract, so
 * whole vectors are compared.
 */
#include "engine/object/Behaviour.h"
#include "engine/object/CreationBatch.h"
#include "engine/object/FindObjects.h"
#include "engine/player/SceneManager.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace engine;

namespace {

// Not related to Behaviour, so finding it from a component pointer takes a cast across the class,
// and the result can be a different address from the component's.
class IPopup {
public:
    virtual ~IPopup() = default;
};

class Base : public Behaviour {};
// Answers to Base, Behaviour and IPopup, which lets one component serve several kinds of lookup.
class Derived : public Base, public IPopup {};
class Unrelated : public Behaviour {};

class Lookups : public ::testing::Test {
protected:
    engine::testing::World world;
};

} // namespace

TEST_F(Lookups, GetComponentIsAnIsATestOverClassesAndInterfaces) {
    SceneObject& object = SceneObject::Create("O");
    Base* base = object.AddComponent<Base>();
    Derived* derived = object.AddComponent<Derived>();
    // Derived is a Base too, so the order in which the components were added decides the answer.
    EXPECT_EQ(object.GetComponent<Base>(), base) << "the first that is-a Base";
    EXPECT_EQ(object.GetComponent<Derived>(), derived);
    EXPECT_EQ(object.GetComponent<IPopup>(), derived);
    EXPECT_EQ(object.GetComponent<Unrelated>(), nullptr);
    EXPECT_EQ(object.GetComponent<Transform>(), &object.transform());
    EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{base, derived}));
    // The Transform is a component but no Behaviour, so it is not counted.
    EXPECT_EQ(object.GetComponents<Behaviour>().size(), 2u);
    IPopup* popup = nullptr;
    EXPECT_TRUE(derived->TryGetComponent(popup));
    // The comparison converts derived to IPopup* first, so it holds even where the two addresses
    // differ.
    EXPECT_EQ(popup, derived);
}

// More component types than a lookup remembers, each with the interface at its own offset, looked
// up over and over in changing order: every answer stays the cast's.
template <int N> class Padded : public Behaviour, public IPopup {
public:
    char padding[8 * N + 1] = {};
};
// Never an IPopup but always an Unrelated, the opposite of Padded, so neighbouring types in the
// list give opposite answers.
template <int N> class PaddedOther : public Unrelated {
public:
    char padding[4 * N + 1] = {};
};

TEST_F(Lookups, RememberedAnswersMatchTheCastAcrossManyTypes) {
    SceneObject& object = SceneObject::Create("O");
    std::vector<Component*> all;
    auto add = [&](Component* c) { all.push_back(c); };
    add(object.AddComponent<Padded<1>>());
    add(object.AddComponent<PaddedOther<1>>());
    add(object.AddComponent<Padded<2>>());
    add(object.AddComponent<PaddedOther<2>>());
    add(object.AddComponent<Padded<3>>());
    add(object.AddComponent<PaddedOther<3>>());
    add(object.AddComponent<Padded<4>>());
    add(object.AddComponent<PaddedOther<4>>());
    add(object.AddComponent<Padded<5>>());
    add(object.AddComponent<PaddedOther<5>>());
    add(object.AddComponent<Derived>());
    add(object.AddComponent<Base>());
    std::vector<IPopup*> popups;
    std::vector<Unrelated*> unrelated;
    // The expected lists come from dynamic_cast on the same components in the order they were
    // added: six popups (five Padded and Derived) and five Unrelated.
    for (Component* c : all) {
        if (auto* p = dynamic_cast<IPopup*>(c)) popups.push_back(p);
        if (auto* u = dynamic_cast<Unrelated*>(c)) unrelated.push_back(u);
    }
    // Repeated so that later rounds ask about types already met, while the requested type keeps
    // changing in between.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(object.GetComponents<IPopup>(), popups);
        EXPECT_EQ(object.GetComponents<Unrelated>(), unrelated);
        // Index 10 is the Derived, added just before the Base at index 11, so it is the first that
        // is a Base.
        EXPECT_EQ(object.GetComponent<Base>(), dynamic_cast<Base*>(all[10]));
        for (Component* c : all) {
            EXPECT_EQ(detail::ComponentCast<IPopup>(c), dynamic_cast<IPopup*>(c));
            EXPECT_EQ(detail::ComponentCast<Behaviour>(c), dynamic_cast<Behaviour*>(c));
        }
    }
}

TEST_F(Lookups, InChildrenIsSelfFirstThenDepthFirstAndSkipsInactiveUnlessAsked) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& a = SceneObject::Create("A", &root.transform());
    SceneObject& a1 = SceneObject::Create("A1", &a.transform());
    SceneObject& b = SceneObject::Create("B", &root.transform());
    Base* inA1 = a1.AddComponent<Base>();
    Base* inB = b.AddComponent<Base>();
    EXPECT_EQ(root.GetComponentInChildren<Base>(), inA1) << "depth-first: A's subtree before B";
    // Makes A1 inactive through its parent; the lookup goes by the effective state, not by A1's
    // own flag.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Base>(), inB);
    EXPECT_EQ(root.GetComponentInChildren<Base>(true), inA1);
    EXPECT_EQ(root.GetComponentsInChildren<Base>(), (std::vector<Base*>{inB}));
    EXPECT_EQ(root.GetComponentsInChildren<Base>(true), (std::vector<Base*>{inA1, inB}));
    // Added last, yet found first, because the object itself comes before its children.
    Base* own = root.AddComponent<Base>();
    EXPECT_EQ(root.GetComponentInChildren<Base>(), own);
}

TEST_F(Lookups, InParentIsSelfFirstThenEachAncestor) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& mid = SceneObject::Create("Mid", &root.transform());
    SceneObject& leaf = SceneObject::Create("Leaf", &mid.transform());
    Base* atRoot = root.AddComponent<Base>();
    EXPECT_EQ(leaf.GetComponentInParent<Base>(), atRoot);
    Derived* atMid = mid.AddComponent<Derived>();
    // The nearest ancestor wins: Mid is met before Root, and its Derived counts as a Base.
    EXPECT_EQ(leaf.GetComponentInParent<Base>(), atMid);
    EXPECT_EQ(leaf.GetComponentsInParent<Base>(), (std::vector<Base*>{atMid, atRoot}));
    EXPECT_EQ(leaf.GetComponentInParent<IPopup>(), atMid);
}

// Results don't follow creation order: inChild was added before inFirst, but First stands above
// Child in the hierarchy and so comes first.
TEST_F(Lookups, FindObjectsOfTypeGoesInSceneLoadOrderThenHierarchyOrderOverActiveObjects) {
    SceneObject& first = SceneObject::Create("First");
    SceneObject& child = SceneObject::Create("Child", &first.transform());
    Base* inChild = child.AddComponent<Base>();
    Derived* inFirst = first.AddComponent<Derived>();
    Base* hidden = SceneObject::Create("Hidden").AddComponent<Base>();
    hidden->sceneObject().SetActive(false);
    Base* disabled = SceneObject::Create("Disabled").AddComponent<Base>();
    disabled->enabled(false);
    Scene extra = SceneManager::CreateScene("Extra");
    // New objects go into the active scene, so InExtra lands in the scene loaded last and must
    // come last.
    SceneManager::SetActiveScene(extra);
    Base* inExtra = SceneObject::Create("InExtra").AddComponent<Base>();

    EXPECT_EQ(FindFirstObjectOfType<Base>(), inFirst);
    EXPECT_EQ(FindFirstObjectOfType<IPopup>(), inFirst);
    EXPECT_EQ(FindObjectsOfType<Base>(), (std::vector<Base*>{inFirst, inChild, disabled, inExtra}))
        << "disabled behaviours on active objects count; inactive objects do not";
    // With inactive objects included, the one on Hidden joins the four above.
    EXPECT_EQ(FindObjectsOfType<Base>(true).size(), 5u);
    EXPECT_EQ(FindFirstObjectOfType<Unrelated>(), nullptr);
}

TEST_F(Lookups, FindSeesObjectsOfTheSameLoadWhoseAwakeHasNotRun) {
    struct Seeker : Behaviour {
        void Awake() override { seen = FindFirstObjectOfType<Derived>(); }
        Derived* seen = nullptr;
    };
    Seeker* seeker = nullptr;
    Derived* target = nullptr;
    {
        // Seeker is created before the target exists. Its Awake waits until the batch closes, and
        // by then the target is there to be found.
        engine::detail::CreationBatch batch;
        seeker = SceneObject::Create("Seeker").AddComponent<Seeker>();
        target = SceneObject::Create("Target").AddComponent<Derived>();
    }
    EXPECT_EQ(seeker->seen, target);
}

// A scene-wide search meets every component type of the game: the remembered answers grow with the
// types met and stay the cast's through every growth.
template <int N> class Numbered : public Behaviour {
public:
    char padding[N + 1] = {};
};
// Numbered<N> with its growing padding is the first base, so the IPopup part can sit at a
// different offset from one N to another. An offset remembered for the wrong type would give a
// wrong pointer.
template <int N> class NumberedPopup : public Numbered<N>, public IPopup {};

// The sequence argument only serves to deduce N. The two folds run one after the other: first the
// plain types, then those with the interface, so with 40 numbers indices 0 to 39 are no popups and
// 40 to 79 are.
template <int... N>
void AddNumbered(SceneObject& object, std::vector<Component*>& all, std::integer_sequence<int, N...>) {
    (all.push_back(object.AddComponent<Numbered<N>>()), ...);
    (all.push_back(object.AddComponent<NumberedPopup<N>>()), ...);
}

TEST_F(Lookups, RememberedAnswersStayRightAsTheTypesMetGrow) {
    SceneObject& object = SceneObject::Create("O");
    std::vector<Component*> all;
    AddNumbered(object, all, std::make_integer_sequence<int, 40>{}); // 80 types
    // The first round meets each type for the first time, the second asks again once the store has
    // grown.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first meeting" : "remembered");
        int popups = 0;
        for (Component* c : all) {
            IPopup* popup = detail::ComponentCast<IPopup>(c);
            EXPECT_EQ(popup, dynamic_cast<IPopup*>(c));
            popups += popup != nullptr ? 1 : 0;
            // A second requested type, interleaved with the first, which only two of the 80
            // components satisfy.
            EXPECT_EQ(detail::ComponentCast<Numbered<7>>(c), dynamic_cast<Numbered<7>*>(c));
        }
        EXPECT_EQ(popups, 40);
        EXPECT_EQ(object.GetComponents<IPopup>().size(), 40u);
        EXPECT_EQ(object.GetComponents<Numbered<7>>().size(), 2u) << "Numbered<7> and NumberedPopup<7>";
    }
}
