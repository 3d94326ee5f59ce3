/*
 * Records pool activity as an ordered list of strings that a test can compare. Spark writes "hook
 * ..." entries from its own listener methods, and TracingCallbacks writes entries under a chosen
 * name, so one trace shows how the two interleave.
 */
#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"
#include "services/ServicesTypes.h"
#include "services/pools/IPoolEventListener.h"
#include "services/pools/PoolCallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pooltest {

// Every announcement of the test, in order.
inline std::vector<std::string>& Trace() {
    // One list serves the whole test process, which is why PoolFixture empties it before each
    // test.
    static std::vector<std::string> s_Trace;
    return s_Trace;
}

// A pooled component that hears its own moments.
class Spark : public engine::Behaviour, public Corvane::PoolManagement::IPoolEventListener {
public:
    void OnCreate() override { Trace().push_back("hook create"); }
    void OnTakeFromPool() override { Trace().push_back("hook take"); }
    void OnReturnToPool() override { Trace().push_back("hook return"); }
    void OnDispose() override { Trace().push_back("hook destroy"); }
    static void Reflect(engine::TypeBuilder<Spark>& t) { t.Base<engine::Behaviour>(); }
};

template <class T>
Corvane::PoolManagement::PoolCallbacks<T> TracingCallbacks(const std::string& who = "pool") {
    using Callback = typename Corvane::PoolManagement::PoolCallbacks<T>::Callback;
    // Both texts are captured by value, because the callbacks outlive this call and its arguments.
    auto make = [who](std::string what) {
        return Callback([who, what](const engine::Ref<T>&) { Trace().push_back(who + " " + what); });
    };
    // The order is positional and has to match the members of PoolCallbacks; swapping two would
    // label the moments wrongly.
    return {make("create"), make("take"), make("return"), make("destroy")};
}

class PoolFixture : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the world already exists when the scene
    // objects are created. Spark is registered before it is added to the template.
    PoolFixture() {
        engine::InstallContent("/nonexistent");
        RegisterServicesTypes();
        engine::Register<Spark>();
        Trace().clear();
        m_Anchor = &engine::SceneObject::Create("Anchor");
        m_Template = &engine::SceneObject::Create("SparkTemplate");
        m_Spark = m_Template->AddComponent<Spark>();
    }
    engine::testing::World m_World;
    engine::SceneObject* m_Anchor = nullptr;
    engine::SceneObject* m_Template = nullptr;
    Spark* m_Spark = nullptr;
};

} // namespace pooltest
