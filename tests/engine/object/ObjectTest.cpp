/*
 * Checks object identity and what becomes of references when their object is destroyed. A Ref acts
 * as a pointer that turns false once its object has ended, but it keeps the identity, so it can
 * still be compared and can tell "never set" from "destroyed". The tests follow that through
 * casts, boxing, event listeners and hooks. Destroy takes effect at the end of the stepped frame,
 * DestroyImmediate inside the call.
 */
#include "engine/base/Boxed.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Destroy.h"
#include "engine/object/Ref.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual int Greet() = 0;
};

class Greeter : public Behaviour, public IGreeter {
public:
    // Returns a running count, so calls through two references show whether they reach the same
    // object.
    int Greet() override { return ++greeted; }
    void OnSignal(int value) { received += value; }
    int greeted = 0;
    int received = 0;
};

class Other : public Behaviour {};

} // namespace

TEST(Object, InstanceIdsAreUniqueAndTypeNameIsTheClassName) {
    engine::testing::World world;
    std::set<int> ids;
    for (int i = 0; i < 5; ++i) {
        SceneObject& object = SceneObject::Create("O");
        ids.insert(object.GetInstanceID());
        ids.insert(object.transform().GetInstanceID());
        ids.insert(object.AddComponent<Greeter>()->GetInstanceID());
    }
    // Five rounds with an id each for the object, its Transform and its Greeter: 5 x 3 = 15, and a
    // repeated id would shrink the set.
    EXPECT_EQ(ids.size(), 15u);
    SceneObject& object = SceneObject::Create("Named");
    EXPECT_EQ(object.AddComponent<Greeter>()->TypeName(), "(anonymous namespace)::Greeter");
    EXPECT_EQ(object.TypeName(), "engine::SceneObject");
    // A component has no name of its own here and reports that of its object.
    EXPECT_EQ(object.GetComponent<Greeter>()->name(), "Named");
}

TEST(Ref, IsAliveUntilDestroyedThenFalseNullAndThrowsMissingReference) {
    engine::testing::World world;
    SceneObject& object = SceneObject::Create("Target");
    Ref<Greeter> ref = object.AddComponent<Greeter>();
    Ref<IGreeter> asInterface = ref.get();
    ASSERT_TRUE(ref);
    ASSERT_TRUE(asInterface);
    EXPECT_EQ(ref->Greet(), 1);
    // The count goes on from 1 to 2, so the interface reference leads to the same Greeter.
    EXPECT_EQ(asInterface->Greet(), 2);
    EXPECT_FALSE(ref == nullptr);

    Destroy(object);
    EXPECT_TRUE(ref) << "Destroy is deferred to the end of the frame";
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(asInterface);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(ref == nullptr);
    // Tells a reference whose object has ended from one that was never set; this decides which
    // error a use of it throws.
    EXPECT_TRUE(ref.wasSet());
    EXPECT_THROW(ref->Greet(), MissingReferenceError);
    EXPECT_THROW(*asInterface, MissingReferenceError);
}

// Needs no world, because an empty Ref refers to no object.
TEST(Ref, EmptyRefIsFalseAndThrowsNullReference) {
    Ref<Greeter> empty;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(empty.wasSet());
    EXPECT_THROW(empty->Greet(), NullReferenceError);
}

TEST(Ref, ComparesByIdentityAcrossTypesAndAfterDestroy) {
    engine::testing::World world;
    SceneObject& object = SceneObject::Create("A");
    Greeter* greeter = object.AddComponent<Greeter>();
    Ref<Greeter> a = greeter;
    Ref<Behaviour> b = a;
    Ref<Greeter> other = SceneObject::Create("B").AddComponent<Greeter>();
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == other);
    DestroyImmediate(object);
    EXPECT_TRUE(a == b) << "identity survives the end of the object";
    // The hash depends on the instance id alone, so it also works after the object has ended and
    // agrees with equality.
    EXPECT_EQ(std::hash<Ref<Greeter>>()(a), std::hash<int>()(a.instanceId()));
}

TEST(Ref, AsCastsToAnotherTypeOfTheSameObject) {
    engine::testing::World world;
    Ref<Behaviour> behaviour = SceneObject::Create("A").AddComponent<Greeter>();
    EXPECT_TRUE(behaviour.As<IGreeter>());
    // A failed cast gives an empty Ref and does not throw.
    EXPECT_FALSE(behaviour.As<Other>());
}

TEST(Ref, BoxedRefOfDerivedExtractsAsBaseOrInterface) {
    engine::testing::World world;
    Ref<Greeter> greeter = SceneObject::Create("A").AddComponent<Greeter>();
    const Boxed boxed(greeter);
    EXPECT_EQ(boxed.Get<Ref<Greeter>>(), greeter);
    EXPECT_EQ(boxed.Get<Ref<Behaviour>>().get(), greeter.get());
    EXPECT_EQ(boxed.Get<Ref<IGreeter>>().get(), static_cast<IGreeter*>(greeter.get()));
    // Unlike As, taking a boxed reference out as a type the object doesn't have throws.
    EXPECT_THROW(boxed.Get<Ref<Other>>(), InvalidCastError);
    // An empty Ref is boxed as no value, and taking a Ref out of that gives an empty one again.
    EXPECT_TRUE(Boxed(Ref<Greeter>()).IsNone());
    EXPECT_FALSE(Boxed(Ref<Greeter>()).Get<Ref<Behaviour>>());
}

TEST(Ref, WiredEventSkipsListenersOfDestroyedObjects) {
    engine::testing::World world;
    SceneObject& first = SceneObject::Create("First");
    Greeter* a = first.AddComponent<Greeter>();
    Greeter* b = SceneObject::Create("Second").AddComponent<Greeter>();
    WiredEvent<int> signal;
    signal.AddListener(a, &Greeter::OnSignal);
    signal.AddListener(b, &Greeter::OnSignal);
    signal.Invoke(1);
    DestroyImmediate(first);
    signal.Invoke(10);
    // 1 + 10: the dead listener in front of it doesn't stop the second signal from arriving.
    EXPECT_EQ(b->received, 11);
}

namespace {
// An Object that is neither a scene object nor a component, so its end goes to the destroyer set
// for other objects.
class Asset : public Object {
public:
    Asset() : Object("Config") {}
};
int g_AssetsEnded = 0;
} // namespace

TEST(Object, DestroyingADataAssetGoesThroughTheInstalledDestroyer) {
    engine::testing::World world;
    // Adds 1 for the expected asset and 100 for anything else, so a total of 1 means one call with
    // the right object. It only counts and frees nothing, since the unique_ptr owns the asset.
    engine::detail::SetOtherObjectDestroyer(
        [](Object& object) { g_AssetsEnded += object.name() == "Config" ? 1 : 100; });
    auto asset = std::make_unique<Asset>();
    Ref<Asset> ref = asset.get();
    Destroy(*asset);
    EXPECT_TRUE(ref);
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_AssetsEnded, 1);
    // Removes the test's destroyer so that it is not called for objects destroyed later.
    engine::detail::SetOtherObjectDestroyer(nullptr);
}

TEST(Ref, ADeadReferenceUsedInAHookIsALoggedMissingReferenceError) {
    struct User : Behaviour {
        void Update() override { target->Greet(); }
        Ref<Greeter> target;
    };
    engine::testing::World world;
    SceneObject& other = SceneObject::Create("Other");
    User* user = SceneObject::Create("User").AddComponent<User>();
    user->target = other.AddComponent<Greeter>();
    DestroyImmediate(other);
    world.Step();
    const auto exceptions = world.log().Texts(LogLevel::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    // rfind with start position 0 can match only at the beginning, so this tests the prefix.
    EXPECT_EQ(exceptions[0].rfind("MissingReferenceError: ", 0), 0u) << exceptions[0];
    // The log names the object whose hook failed, not the destroyed target.
    EXPECT_NE(exceptions[0].find("\"User\""), std::string::npos);
}
