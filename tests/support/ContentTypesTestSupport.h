/*
 * Defines two asset classes and a behaviour that between them cover plain values, references, a
 * guid field, wired events and callable methods, each described to the type system by its Reflect.
 * CurrencySO and Counter note their life-cycle calls in one shared log, so a test can check the
 * order in which loading reads, enables and wakes things. RegisterContentTestTypes makes the types
 * known and belongs before any load that names them.
 */
#pragma once
// Small content types the asset tests load.
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Behaviour.h"

#include <string>
#include <vector>

namespace ContentTest {

// One list serves the whole process, so entries from an earlier test stay until someone clears
// them through the returned reference.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class CurrencySO : public engine::DataAsset, public engine::ISerializationCallbackReceiver {
public:
    std::string m_Key;
    int m_Amount = 0;
    engine::Ref<CurrencySO> m_Next;
    int m_RuntimeAmount = -1; // not serialised: set from m_Amount after every read

    void OnBeforeSerialize() override {}
    // With m_Amount read as 5, m_RuntimeAmount goes from -1 to 5. A value still at -1 beside
    // another amount shows that this callback has not run since the read.
    void OnAfterDeserialize() override {
        m_RuntimeAmount = m_Amount;
        Log().push_back("after " + name());
    }
    static void Reflect(engine::TypeBuilder<CurrencySO>& t) {
        t.Name("CurrencySO");
        t.Base<engine::DataAsset>();
        t.Field("m_Key", &CurrencySO::m_Key).Protected();
        t.Field("m_Amount", &CurrencySO::m_Amount);
        t.Field("m_Next", &CurrencySO::m_Next);
    }

protected:
    void OnEnable() override { Log().push_back("enable " + name()); }
    void OnDisable() override { Log().push_back("disable " + name()); }
};

class ItemSO : public engine::DataAsset {
public:
    std::string m_Guid;
    std::string m_Title;
    static void Reflect(engine::TypeBuilder<ItemSO>& t) {
        t.Name("ItemSO");
        t.Base<engine::DataAsset>();
        t.GuidField("m_Guid", &ItemSO::m_Guid);
        t.Field("m_Title", &ItemSO::m_Title);
    }
};

class Counter : public engine::Behaviour {
public:
    int m_Count = 0;
    std::string m_Label;
    engine::Ref<Counter> m_Buddy;
    engine::Ref<engine::SceneObject> m_Target;
    engine::Ref<CurrencySO> m_Currency;
    engine::WiredEvent<> m_OnClick;
    engine::WiredEvent<int> m_OnValue;
    // Add and Say leave an entry here, in call order, so a test can tell which listeners an event
    // reached and with what argument. The list is not part of Reflect.
    std::vector<std::string> calls;

    void Add(int amount) {
        m_Count += amount;
        calls.push_back("Add " + std::to_string(amount));
    }
    void Say(std::string text) { calls.push_back("Say " + text); }
    // Returns its result and leaves no trace: Twice(3) gives 6 but changes neither m_Count nor
    // calls.
    int Twice(int value) const { return value * 2; }

    static void Reflect(engine::TypeBuilder<Counter>& t) {
        t.Name("Counter");
        t.Base<engine::Behaviour>();
        t.Field("m_Count", &Counter::m_Count);
        t.Field("m_Label", &Counter::m_Label);
        t.Field("m_Buddy", &Counter::m_Buddy);
        t.Field("m_Target", &Counter::m_Target);
        t.Field("m_Currency", &Counter::m_Currency);
        t.Field("m_OnClick", &Counter::m_OnClick);
        t.Field("m_OnValue", &Counter::m_OnValue);
        t.Method("Add", &Counter::Add);
        t.Method("Say", &Counter::Say);
        t.Method("Twice", &Counter::Twice);
    }

protected:
    void Awake() override {
        // Reads the buddy at wake time, so the line shows whether the reference was already set by
        // then. An unset one logs "buddy=none" instead of being followed.
        Log().push_back("awake " + name() + " buddy=" + (m_Buddy ? m_Buddy->name() : "none"));
    }
    void OnEnable() override { Log().push_back("onenable " + name()); }
};

inline void RegisterContentTestTypes() {
    // The engine's types go in ahead of the three below, which name DataAsset and Behaviour as
    // their bases.
    engine::RegisterEngineTypes();
    engine::Register<CurrencySO>();
    engine::Register<ItemSO>();
    engine::Register<Counter>();
}

} // namespace ContentTest
