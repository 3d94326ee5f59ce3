/*
 * Pins the enum names and numbers that content refers to, the string keys made from them, and how
 * the manager acts on an id. An id is stored in content as an enum type and a value name, becomes
 * a key such as "SFX.Win", and is looked up in the libraries when the sound is played. The last
 * tests cover a manager without audio sources, and fades and mixer groups that must reach the
 * right source.
 */
#include "tests/support/SoundTestSupport.h"

#include "engine/ui/Selectable.h"
#include "services/audio/AudioType.h"
#include "services/audio/BGM.h"
#include "services/audio/ButtonClickSound.h"
#include "services/audio/GeneralSFX.h"
#include "services/audio/SFX.h"
#include "services/audio/SoundID.h"
#include "services/haptics/HapticTypes.h"

#include <string>
#include <vector>

using soundtest::Asset;
using soundtest::SoundFixture;

namespace {

class SoundIds : public SoundFixture {};

// The numbers are stored by content and by other modules' tables: each name keeps its place.
TEST_F(SoundIds, EveryEnumKeepsItsNamesInOrderFromZero) {
    struct Row {
        const char* type;
        std::vector<std::string> names;
    };
    // The place in each list is the expected number. Confetti stands fifteenth in both SFX and
    // GeneralSFX, so it must be 14 in each. New names belong at the end, since one put in the
    // middle would shift those after it.
    const Row rows[] = {
        {"SFX",
         {"Fail", "Win", "BossDeath", "BowImpact", "BowSwoosh", "CardAppear", "EnemyDeath", "Healing", "Jump",
          "MeleeImpact", "SelectCard", "TileCollect", "TileCurrency", "TransformTile", "Confetti"}},
        {"GeneralSFX",
         {"UIBonusAttribute", "UIBoxShaking", "UIDropBox", "UIEquipAndUse", "UIExitButton",
          "UIFillUpStandardCurrency", "UIFillUpPremiumCurrency", "UICardFlip", "UIIAPPurchase", "UIOpenBox",
          "UITabTransition", "UITapButton", "UITapPLAYButton", "UIUpgrade", "Confetti"}},
        {"BGM", {"Gameplay"}},
        {"AudioType", {"SFX", "BGM"}},
        {"HapticTypes",
         {"Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact", "HeavyImpact",
          "RigidImpact", "SoftImpact", "None"}},
        {"HapticResponse::HapticUpdateMode", {"Continuous", "Discrete", "Transient"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const engine::EnumType* type = engine::FindEnumType(row.type);
        ASSERT_NE(type, nullptr);
        // The sizes must be equal, so a name added to an enum fails the test until it is listed
        // here too.
        ASSERT_EQ(type->entries().size(), row.names.size());
        for (std::size_t i = 0; i < row.names.size(); ++i) {
            EXPECT_EQ(type->Parse(row.names[i]), static_cast<std::int64_t>(i)) << row.names[i];
        }
    }
    // The loop checks the registered names; these two lines check the C++ values themselves.
    EXPECT_EQ(static_cast<int>(GeneralSFX::Confetti), 14);
    EXPECT_EQ(static_cast<int>(SFX::Confetti), 14);
}

TEST_F(SoundIds, KeysAreTheEnumNameAPointAndTheValueName) {
    EXPECT_EQ(SoundLibrarySO::KeyOf(SFX::Win), "SFX.Win");
    EXPECT_EQ(SoundLibrarySO::KeyOf(GeneralSFX::UITapPLAYButton), "GeneralSFX.UITapPLAYButton");
    // An empty key gives an empty string, not a lone point.
    EXPECT_EQ(SoundLibrarySO::KeyOf(engine::EnumKey{}), "");
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("SFX");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->attributes().Has<SoundIDAttribute>());
}

TEST_F(SoundIds, AClickSoundFromContentResolvesItsSoundIdAtUse) {
    LoadContent();
    // Loaded before there is a manager or a scene library, so the clip cannot be found at load
    // time. The id stays a pair of strings until the button is pressed.
    const auto report =
        engine::AssetDatabase::LoadFiles({{"b/Button.template.json", R"({"object": {"name": "Win",
        "components": [{"type": "engine::Button", "fields": {}}, {"type": "ButtonClickSound", "fields": {
            "m_SoundEnum": {"m_EnumType": "SFX", "m_EnumName": "Win"}, "m_Volumn": 0.4}}]}})"}});
    ASSERT_TRUE(report.ok()) << report.errors.front();
    SoundManager& manager = Spawn();
    // Needed because the Win effect is found only through the scene's library.
    SpawnSceneLibrary();
    engine::SceneObject& button = engine::Instantiate(Asset<engine::ObjectTemplate>("b/Button"));
    m_World.Step();
    button.GetComponent<engine::Button>()->Press();
    const auto& shots = manager.sfxAudioSource()->oneShotHistory();
    ASSERT_EQ(shots.size(), 1u);
    // The clip is "Win" and the scale 0.4, both from the content and not the component's defaults
    // of Tap and 1.
    EXPECT_EQ(shots[0].clip->name(), "Win");
    EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.4f);
}

TEST_F(SoundIds, AManagerWithoutSourcesReportsTheMissingOneAndPlaysNothing) {
    LoadContent();
    // The manager is added to a bare object by hand, not through Spawn(), so it has no audio
    // sources.
    engine::SceneObject& object = engine::SceneObject::Create("Bare");
    auto* manager = object.AddComponent<SoundManager>();
    manager->SetSFXMixerGroup(nullptr);
    manager->SetBGMMixerGroup(nullptr);
    manager->PlaySFX(GeneralSFX::UITapButton, 1.0f);
    manager->DOFadeAudioVolume(AudioType::BGM, 0.0f, 1.0f);
    EXPECT_EQ(manager->GetSFXMixerGroup(), nullptr);
    // The whole error list is compared in order, so a further report from any of these calls would
    // fail the test.
    EXPECT_EQ(m_World.log().Texts(engine::LogLevel::Error),
              (std::vector<std::string>{"SFX audio source is null", "BGM audio source is null"}));
}

TEST_F(SoundIds, FadesMoveTheChosenSourceOnly) {
    LoadContent();
    SoundManager& manager = Spawn();
    manager.DOFadeAudioVolume(AudioType::BGM, 0.0f, 0.5f);
    // 0.6 s goes past the end of the 0.5 s fade, so the music source must have arrived at exactly
    // 0.
    m_World.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(manager.bgmAudioSource()->volume, 0.0f);
    EXPECT_FLOAT_EQ(manager.sfxAudioSource()->volume, 1.0f);
    auto& mixer = Asset<engine::AudioMixer>("a/Mixer");
    engine::AudioMixerGroup* group = mixer.AddGroup("SFX");
    // The group is set before the loop source exists; the source made below for "Torch" must take
    // it over.
    manager.SetSFXMixerGroup(group);
    EXPECT_EQ(manager.GetSFXMixerGroup(), group);
    engine::SceneObject& owner = engine::SceneObject::Create("Torch");
    manager.PlayLoopSFX(GeneralSFX::UITapButton, 1.0f, true, false, &owner);
    EXPECT_EQ(manager.LoopSourceOf(&owner)->outputAudioMixerGroup, group);
}

} // namespace
