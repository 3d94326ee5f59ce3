/*
 * Checks the haptic manager and the response component by reading the list of calls that the
 * engine's Haptics class records. Templates and the on/off switch are loaded from JSON held in the
 * test, the manager is spawned from its template, and then calls are made on it or on a small
 * notifier component. Most tests clear the recorded calls after the spawn, since starting the
 * manager records calls of its own. What is left is compared by kind, order and values.
 */
#include "services/haptics/HapticManager.h"
#include "core/persistence/PPrefBoolVariable.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/haptics/Haptics.h"
#include "engine/player/ContentLayer.h"
#include "engine/testing/World.h"
#include "services/ServicesTypes.h"
#include "services/haptics/HapticResponse.h"
#include "services/haptics/IHapticNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::HapticCallKind;
using engine::Haptics;

namespace haptictest {

// A component that announces feedback moments, as a game component would.
class Buzzer : public engine::Behaviour, public IHapticNotifier {
public:
    // The events are handed out by reference, so a listener subscribes to the same object that a
    // test later invokes.
    engine::Event<>& onBeginHaptic() override { return m_Begin; }
    engine::Event<>& onStopHaptic() override { return m_Stop; }
    static void Reflect(engine::TypeBuilder<Buzzer>& t) { t.Base<engine::Behaviour>(); }

private:
    engine::Event<> m_Begin;
    engine::Event<> m_Stop;
};

} // namespace haptictest

namespace {

class HapticsFixture : public ::testing::Test {
protected:
    // The world member already exists when this body runs. Support is switched on here for the
    // whole fixture; the test for an unsupported device turns it off again before it spawns
    // anything.
    HapticsFixture() {
        engine::InstallContent("/nonexistent");
        RegisterServicesTypes();
        engine::Register<haptictest::Buzzer>();
        Haptics::isSupported(true);
    }
    // The given fields go unescaped into the HapticResponse entry, so they must form a JSON
    // object; "{}" leaves the response on its defaults and without a notifier. "buzzer" is the id
    // that such fields can refer to. The function returns void because ASSERT_TRUE leaves it with
    // a plain return.
    void Load(const std::string& responseFields = "{}") {
        const auto report = engine::AssetDatabase::LoadFiles({
            {"h/Haptic.asset.json",
             R"({"type": "PPrefBoolVariable", "fields": {"m_Key": "Setting_Haptic",
               "m_InitialValue": true}})"},
            {"h/Manager.template.json", R"({"object": {"name": "Haptics", "components": [
                {"type": "HapticManager", "fields": {"m_IsEnableHaptic": {"$asset": "h/Haptic"}}}]}})"},
            {"h/Response.template.json", R"({"object": {"name": "Response", "components": [
                {"type": "haptictest::Buzzer", "id": "buzzer", "fields": {}},
                {"type": "HapticResponse", "fields": )" +
                                             responseFields + R"(}]}})"},
        });
        ASSERT_TRUE(report.ok()) << report.errors.front();
    }
    // Load has to come first, as the template is dereferenced straight away. The manager is
    // fetched through its singleton and not from the created object.
    HapticManager& Spawn() {
        engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("h/Manager"));
        return *HapticManager::Instance();
    }
    // This is the asset the manager's template refers to, so changing its value here is what the
    // manager reacts to.
    PPrefBoolVariable& Switch() { return *engine::AssetDatabase::Load<PPrefBoolVariable>("h/Haptic"); }
    // Keeping just the kinds, in call order, lets a test compare a whole sequence at once, which
    // also catches additional calls.
    static std::vector<HapticCallKind> Kinds() {
        std::vector<HapticCallKind> kinds;
        for (const auto& c : Haptics::calls())
            kinds.push_back(c.kind);
        return kinds;
    }

    engine::testing::World m_World;
};

TEST_F(HapticsFixture, EachFlashTypePlaysItsPresetOnlyWhileTheSwitchIsOn) {
    Load();
    HapticManager& manager = Spawn();
    for (const bool on : {true, false}) {
        Switch().value(on);
        // Walking the enum's own entries means that a newly added haptic type is tested without a
        // change here.
        for (const auto& entry : engine::EnumType::Of<HapticTypes>().entries()) {
            const auto type = static_cast<HapticTypes>(entry.value);
            SCOPED_TRACE(std::string(entry.name) + (on ? " on" : " off"));
            // Changing the switch records a call as well, so the list is emptied right before each
            // play.
            Haptics::ClearCalls();
            manager.PlayFlashHaptic(type);
            if (on && type != HapticTypes::None) {
                ASSERT_EQ(Haptics::calls().size(), 1u);
                EXPECT_EQ(Haptics::calls()[0].kind, HapticCallKind::Preset);
                // The preset number has to equal the enum's numeric value; renumbering HapticTypes
                // would change what the device plays.
                EXPECT_EQ(Haptics::calls()[0].preset, static_cast<int>(entry.value));
            } else {
                EXPECT_TRUE(Haptics::calls().empty());
            }
        }
    }
    EXPECT_EQ(HapticManager::PresetIndex(HapticTypes::None), -1);
    // A number outside the enum is answered like None, with -1, and does not pass through as a
    // preset.
    EXPECT_EQ(HapticManager::PresetIndex(static_cast<HapticTypes>(42)), -1);
}

TEST_F(HapticsFixture, StartInitialisesTheControllerAndFollowsTheSwitch) {
    Load();
    // The switch is off before the manager exists, so the disabled state seen below comes from
    // reading it at the start and not from a change.
    Switch().value(false);
    HapticManager& manager = Spawn();
    // More calls may follow these two, hence the lower bound; asserting it first keeps the
    // indexing below within the list.
    ASSERT_GE(Haptics::calls().size(), 2u);
    EXPECT_EQ(Haptics::calls()[0].kind, HapticCallKind::InitializeController);
    EXPECT_EQ(Haptics::calls()[1].kind, HapticCallKind::SetEnabled);
    EXPECT_FALSE(Haptics::calls()[1].enabled);
    Switch().value(true);
    EXPECT_TRUE(Haptics::hapticsEnabled());
    Switch().value(false); // off mutes the library without releasing the manager
    EXPECT_FALSE(Haptics::hapticsEnabled());
    EXPECT_TRUE(manager.isInitialized());
}

TEST_F(HapticsFixture, EveryKindOfCallReachesTheDevice) {
    Load();
    HapticManager& manager = Spawn();
    Haptics::ClearCalls();
    manager.PlayTransientHaptic(0.7f, 0.3f);
    manager.PlayContinuousHaptic(0.5f, 0.25f, 1.5f, HapticTypes::HeavyImpact);
    manager.UpdateContinuousHaptic(0.2f, 0.4f);
    manager.StopContinuousHaptic();
    manager.StopAllHaptics();
    EXPECT_TRUE(manager.IsHapticsSupported());
    // Five calls on the manager become six on the device, because the update is sent as two: first
    // the level, then the frequency shift.
    EXPECT_EQ(Kinds(), (std::vector<HapticCallKind>{
                           HapticCallKind::Emphasis, HapticCallKind::Constant, HapticCallKind::ClipLevel,
                           HapticCallKind::ClipFrequencyShift, HapticCallKind::Stop, HapticCallKind::Stop}));
    EXPECT_FLOAT_EQ(Haptics::calls()[0].amplitude, 0.7f);
    EXPECT_FLOAT_EQ(Haptics::calls()[1].duration, 1.5f);
    // The update's two values differ, so this line and the next would notice if level and
    // frequency were swapped.
    EXPECT_FLOAT_EQ(Haptics::calls()[2].amplitude, 0.2f);
    EXPECT_FLOAT_EQ(Haptics::calls()[3].frequency, 0.4f);
}

TEST_F(HapticsFixture, ReleaseDropsCallsUntilReinitialiseAndEachHappensOnce) {
    Load();
    HapticManager& manager = Spawn();
    // The native side is brought up directly, so that the release below has something to let go
    // of.
    Haptics::InitializeNative();
    Haptics::ClearCalls();
    manager.Reinitialize(); // already initialised: nothing
    manager.Release();
    manager.Release();
    manager.PlayFlashHaptic(HapticTypes::Success);
    EXPECT_FALSE(manager.IsHapticsSupported());
    // Two releases leave one stop and one native release, and the flash played afterwards leaves
    // no trace at all.
    EXPECT_EQ(Kinds(), (std::vector<HapticCallKind>{HapticCallKind::Stop, HapticCallKind::ReleaseNative}));
    EXPECT_FALSE(Haptics::isNativeInitialized());

    Haptics::ClearCalls();
    manager.Reinitialize();
    manager.Reinitialize();
    manager.PlayFlashHaptic(HapticTypes::Success);
    // The second Reinitialize adds nothing, and the preset that was dropped before is played
    // again.
    EXPECT_EQ(Kinds(),
              (std::vector<HapticCallKind>{HapticCallKind::InitializeNative, HapticCallKind::Preset}));
    EXPECT_TRUE(Haptics::isNativeInitialized());
}

TEST_F(HapticsFixture, AnUnsupportedDeviceHearsNothing) {
    Haptics::isSupported(false);
    Load();
    HapticManager& manager = Spawn();
    manager.PlayFlashHaptic(HapticTypes::HeavyImpact);
    manager.PlayTransientHaptic(1.0f, 1.0f);
    manager.Release();
    EXPECT_FALSE(manager.IsHapticsSupported());
    // The list was never cleared in this test, so the check also covers the spawn: not even the
    // controller is initialised.
    EXPECT_TRUE(Haptics::calls().empty());
}

TEST_F(HapticsFixture, ADiscreteResponseAskedTwiceWithinItsFrequencyPlaysOnce) {
    Load(R"({"m_IsContinuousHaptic": false, "m_HapticUpdateMode": "Discrete", "m_HapticTypes": "LightImpact",
             "m_HapticNotifierMono": {"$ref": "buzzer"}})");
    Spawn();
    engine::SceneObject& object =
        engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("h/Response"));
    m_World.Step();
    auto* buzzer = object.GetComponent<haptictest::Buzzer>();
    Haptics::ClearCalls();
    buzzer->onBeginHaptic().Invoke();
    // The moments fall at about 0, 0.1 and 0.3 seconds. The first plays, the second comes too soon
    // and is dropped, and the third is far enough from the first to play again.
    m_World.StepSeconds(0.1);
    buzzer->onBeginHaptic().Invoke();
    ASSERT_EQ(Haptics::calls().size(), 1u);
    EXPECT_EQ(Haptics::calls()[0].preset, static_cast<int>(HapticTypes::LightImpact));
    m_World.StepSeconds(0.2);
    buzzer->onBeginHaptic().Invoke();
    EXPECT_EQ(Haptics::calls().size(), 2u);
}

TEST_F(HapticsFixture, AContinuousResponsePlaysEachPeriodUntilStopped) {
    // Neither update mode nor haptic type is given, so this runs on the response's defaults, which
    // are continuous.
    Load(R"({"m_HapticNotifierMono": {"$ref": "buzzer"}})");
    Spawn();
    engine::SceneObject& object =
        engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("h/Response"));
    m_World.Step();
    auto* buzzer = object.GetComponent<haptictest::Buzzer>();
    auto* response = object.GetComponent<HapticResponse>();
    Haptics::ClearCalls();
    buzzer->onBeginHaptic().Invoke();
    EXPECT_TRUE(response->isPlayingContinuous());
    m_World.Step(60, 0.1); // about a play every 0.3 s (strictly more than 0.25 s apart)
    buzzer->onStopHaptic().Invoke();
    int constants = 0;
    for (const auto& c : Haptics::calls())
        constants += c.kind == HapticCallKind::Constant ? 1 : 0;
    // Sixty frames of 0.1 s make 6 s; one play every 0.3 s gives about 20, plus the one at the
    // beginning. The range leaves room for rounding in the summed frame times.
    EXPECT_GE(constants, 18);
    EXPECT_LE(constants, 21);
    EXPECT_FLOAT_EQ(Haptics::calls()[0].duration, 0.25f);
    EXPECT_EQ(Haptics::calls().back().kind, HapticCallKind::Stop);
    EXPECT_FALSE(response->isPlayingContinuous());
    const auto after = Haptics::calls().size();
    // Another full second passes here, enough for about three plays if the response were still
    // running.
    m_World.Step(10, 0.1);
    EXPECT_EQ(Haptics::calls().size(), after);
}

TEST_F(HapticsFixture, AResponseWithoutANotifierStaysSilent) {
    // Loading with the default fields leaves the notifier unset; the response must then run its
    // frames without a call.
    Load();
    Spawn();
    engine::Instantiate(*engine::AssetDatabase::Load<engine::ObjectTemplate>("h/Response"));
    Haptics::ClearCalls();
    m_World.Step(30);
    EXPECT_TRUE(Haptics::calls().empty());
}

} // namespace
