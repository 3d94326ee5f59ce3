/*
 * Drives entities through hits, heals, dodges, an instant kill and a death, then checks which
 * popup texts and pooled particles the effect system produced and where they stand. The fixture
 * builds a small scene and steps one frame; after that most tests only act on an entity, find the
 * texts by searching the world, and ask the pool how many copies of a template are active. Chances
 * are set to 0 or 1, so each outcome is fixed. Time moves only when the world is stepped, so tests
 * that check one event after another step past the earlier feedback first to keep their exact
 * counts true.
 */
#include "tests/support/FeedbackTestSupport.h"

#include "engine/object/FindObjects.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameTypes.h"
#include "rpg/damage/HitAttack.h"
#include "rpg/feedback/EntityEffectSystem.h"
#include "services/pools/PoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace FeedbackTestKit;
using Corvane::PoolManagement::PoolManager;
using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;

namespace {

// Reports itself as the local player, which is what turns the text of a normal hit red; the plain
// TestEntity gets white for the same hit.
class PlayerEntity : public TestEntity {
public:
    bool IsLocalPlayer() const override { return true; }
};

// A level's feedback: camera, pool manager, popup texts and the effect system with a particle
// template for each kind of event, and an entity two units wide and tall standing at (4, 0, 0).
class EntityEffectSystemTest : public ::testing::Test {
protected:
    // Everything the system relies on, templates included, is in place before the single step that
    // closes the constructor. A test may therefore act on the entity at once, without stepping
    // first.
    EntityEffectSystemTest() {
        RegisterGameTypes();
        m_Camera = &MakeMainCamera();
        m_Pools = engine::SceneObject::Create("PoolManager").AddComponent<PoolManager>();
        MakePopupTextManager();
        m_System = engine::SceneObject::Create("EntityEffectSystem").AddComponent<EntityEffectSystem>();
        m_Damage = &Template("DamageFX");
        m_Dodge = &Template("DodgeFX");
        m_Heal = &Template("HealFX");
        m_Death = &Template("DeathFX");
        m_System->damageParticleEffectConfig().particlePrefab(m_Damage);
        m_System->dodgeParticleEffectConfig().particlePrefab(m_Dodge);
        m_System->healParticleEffectConfig().particlePrefab(m_Heal);
        m_System->deathParticleEffectConfig().particlePrefab(m_Death);
        m_Asset = &MakeAsset({{StatType::MaxHealth, 100.0f}});
        // Centre one unit up and height two: with the default placement, feedback for the entity
        // at (4, 0, 0) lands at height 0 + 1 + 2, which is (4, 3, 0).
        m_Asset->visualBounds(engine::Bounds(Vector3(0, 1, 0), Vector3(2, 2, 2)));
        m_Entity = &MakeEntity(m_Asset, {}, "Goblin");
        m_Entity->transform().position(Vector3(4, 0, 0));
        world.Step(); // first frame: the system listens, the texts have their pool
    }

    ParticleSystem& Template(const std::string& name) {
        auto* particle = engine::SceneObject::Create(name).AddComponent<ParticleSystem>();
        // Shorter than the 0.3 second step the tests use to see a copy finish and go back to its
        // pool.
        particle->main.duration = 0.25f;
        // The template is itself an object in the scene, so it must not start playing merely
        // because it was created.
        particle->main.playOnAwake = false;
        return *particle;
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (PopupText* text : engine::FindObjectsOfType<PopupText>()) {
            texts.push_back(text->richText()->text());
        }
        return texts;
    }
    // A wrong count is recorded without ending the test. With no text at all, at(0) then throws
    // instead of reading past the end; with several, the first is returned and the test goes on.
    static PopupText& OnlyText() {
        const auto shown = engine::FindObjectsOfType<PopupText>();
        EXPECT_EQ(shown.size(), 1u);
        return *shown.at(0);
    }
    // Copies of the template handed out and playing.
    static int Playing(const ParticleSystem& prefab) { return PoolManager::CountActive(prefab); }

    // With the default placement a feedback sits a full visual height above the visual centre.
    Vector3 Above(const Entity& entity) const {
        return entity.transform().position() + Vector3(0, 1, 0) + Vector3(0, 2, 0);
    }

    // Declared first, so it is constructed before the other members and destroyed after them. The
    // raw pointers below refer to objects living in this world and own nothing.
    engine::testing::World world;
    engine::Camera* m_Camera = nullptr;
    PoolManager* m_Pools = nullptr;
    EntityEffectSystem* m_System = nullptr;
    ParticleSystem* m_Damage = nullptr;
    ParticleSystem* m_Dodge = nullptr;
    ParticleSystem* m_Heal = nullptr;
    ParticleSystem* m_Death = nullptr;
    TestEntitySO* m_Asset = nullptr;
    TestEntity* m_Entity = nullptr;
};

TEST_F(EntityEffectSystemTest, AHitShowsItsNumberAboveTheEntityAndPlaysTheDamageParticleThere) {
    // The arguments that matter here are damage 12, critical chance 0, critical multiplier 2 and
    // instant-kill chance 0, so the text must read exactly 12.
    m_Entity->TakeDamage(HitAttack(12.0f, 0.0f, 2.0f, 0.0f, nullptr));
    PopupText& text = OnlyText();
    EXPECT_EQ(text.richText()->text(), "12");
    EXPECT_EQ(text.richText()->color(), Color(1, 1, 1, 1)) << "an enemy's normal hit";
    EXPECT_EQ(text.richText()->fontSize(), 35.0f);
    // The text lives in screen space, so the expected world point is projected through the camera
    // before comparing. The particle further down stays in world space and is compared directly.
    EXPECT_TRUE(ScreenNear(text.transform().position(), m_Camera->WorldToScreenPoint(Above(*m_Entity))));
    EXPECT_EQ(text.followTransform(), &m_Entity->transform());

    ASSERT_EQ(Playing(*m_Damage), 1);
    // A following particle is parented under the entity, so searching the entity's children finds
    // the copy and not the template.
    const auto copies = m_Entity->GetComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(copies.size(), 1u) << "the particle follows the entity";
    ParticleSystem& copy = *copies[0];
    EXPECT_TRUE(Vector3::Approximately(copy.transform().position(), Above(*m_Entity)));
    EXPECT_TRUE(copy.isPlaying());
    EXPECT_EQ(Playing(*m_Dodge) + Playing(*m_Heal) + Playing(*m_Death), 0);

    world.StepSeconds(0.3); // the particle's play time
    EXPECT_EQ(Playing(*m_Damage), 0);
    // The reference taken earlier is still good here: a finished copy is handed back to the pool,
    // not destroyed.
    EXPECT_EQ(copy.transform().parent(), &m_Pools->transform()) << "back under the parent it had in the pool";
    EXPECT_TRUE(m_Entity->GetComponentsInChildren<ParticleSystem>().empty());
}

TEST_F(EntityEffectSystemTest, HitsTakenByThePlayerAreRedOrYellowWhenCriticalAndCriticalsAreLarger) {
    engine::SceneObject& object = engine::SceneObject::Create("Hero");
    // Kept inactive while it is put together, so that the entity already has its asset when it
    // first wakes.
    object.SetActive(false);
    auto* hero = object.AddComponent<PlayerEntity>();
    hero->entitySO(m_Asset);
    object.SetActive(true);
    struct Case {
        Entity* target;
        float critChance;
        const char* text;
        Color color;
        float fontSize;
    };
    // Colours are compared with EXPECT_EQ below, so these digits have to match the system's yellow
    // exactly.
    const Color yellow(1, 0.92156863f, 0.015686275f, 1);
    // A certain critical doubles the damage, 10 x 2 = 20. The hero loses 10 and then 20 of 100
    // health and the goblin 20, so nobody dies and no death particle joins in.
    const Case cases[] = {{hero, 0.0f, "10", Color(1, 0, 0, 1), 35.0f},
                          {hero, 1.0f, "20", yellow, 45.0f},
                          {m_Entity, 1.0f, "20", yellow, 45.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.target->TakeDamage(HitAttack(10.0f, c.critChance, 2.0f, 0.0f, nullptr));
        PopupText& text = OnlyText();
        EXPECT_EQ(text.richText()->text(), c.text);
        EXPECT_EQ(text.richText()->color(), c.color);
        EXPECT_EQ(text.richText()->fontSize(), c.fontSize);
        EXPECT_EQ(Playing(*m_Damage), 1);
        // Clears both the text and the particle; otherwise the next case would find two texts and
        // OnlyText would fail.
        world.StepSeconds(0.6);
    }
}

TEST_F(EntityEffectSystemTest, AnInstantKillShowsItsTextWithoutANumberEvenWhenCriticalThenTheDeathParticle) {
    m_System->instantKillTextEffectConfig().isFollowEntity(false);
    m_System->deathParticleEffectConfig().isFollowEntity(false);
    // Critical chance and instant-kill chance are both 1, so the two compete for the text. The
    // kill wins: no 20 appears, and neither the colour nor the size of a critical is used.
    m_Entity->TakeDamage(HitAttack(10.0f, 1.0f, 2.0f, 1.0f, nullptr));
    ASSERT_TRUE(m_Entity->IsDead());
    EXPECT_EQ(Texts(), std::vector<std::string>{"INSTANT KILL!"});
    PopupText& text = OnlyText();
    EXPECT_EQ(text.richText()->color(), Color(1, 1, 1, 1)) << "the setting's colour";
    EXPECT_EQ(text.richText()->fontSize(), 35.0f);
    EXPECT_EQ(text.followTransform(), nullptr);
    // The kill still counts as damage, so the damage particle plays alongside the death particle.
    EXPECT_EQ(Playing(*m_Damage), 1);
    EXPECT_EQ(Playing(*m_Death), 1);
    world.StepSeconds(0.3);
    EXPECT_EQ(Playing(*m_Damage) + Playing(*m_Death), 0);
}

TEST_F(EntityEffectSystemTest, AHealShowsTheAmountActuallyHealedAndADodgeItsText) {
    // Leaves 80 of 100 health, room for the heals below. Healing 3 gives 83, and healing 50 from
    // there stops at 100, so the text shows 17 and not 50.
    m_Entity->TakeDamage(HitAttack(20.0f, 0.0f, 2.0f, 0.0f, nullptr));
    world.StepSeconds(0.6);
    struct Case {
        const char* name;
        void (*act)(Entity&);
        const char* text;
    };
    const Case cases[] = {
        {"heal of 3", [](Entity& e) { e.Heal(3.0f); }, "+3"},
        {"heal past the maximum", [](Entity& e) { e.Heal(50.0f); }, "+17"},
        {"fractional heal",
         [](Entity& e) {
             // Sets the health directly to make room again after the previous case filled it. This
             // shows no text of its own, as the single "+2.5" expected afterwards requires.
             e.health().currentHealth(90.0f);
             e.Heal(2.5f);
         },
         "+2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*m_Entity);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(Playing(*m_Heal), 1);
        world.StepSeconds(0.6);
    }
    // A flat bonus of 1 makes the dodge certain. It is added last because the hit that opens the
    // test has to land.
    m_Entity->AddModifier(StatModifier::Create(StatType::DodgeChance, StatModifierType::Flat, 1.0f, this));
    m_Entity->TakeDamage(HitAttack(20.0f, 0.0f, 2.0f, 0.0f, nullptr));
    EXPECT_EQ(Texts(), std::vector<std::string>{"DODGE!"});
    EXPECT_EQ(Playing(*m_Dodge), 1);
    EXPECT_EQ(Playing(*m_Damage), 0);
}

TEST_F(EntityEffectSystemTest, SettingsPlaceTurnOffAndDetachEachFeedback) {
    // Fixed two units above the visual centre, whatever the entity's size; not following.
    m_System->damageTextEffectConfig().offsetType(OffsetType::FixedValue);
    // Measured from the visual centre at (4, 1, 0), which puts the text at (4, 3, 0).
    m_System->damageTextEffectConfig().offset(Vector3(0, 2, 0));
    m_System->damageTextEffectConfig().isFollowEntity(false);
    m_System->damageParticleEffectConfig().isFollowEntity(false);
    m_Entity->TakeDamage(HitAttack(5.0f, 0.0f, 2.0f, 0.0f, nullptr));
    EXPECT_TRUE(ScreenNear(OnlyText().transform().position(),
                           m_Camera->WorldToScreenPoint(Vector3(4, 1, 0) + Vector3(0, 2, 0))));
    EXPECT_EQ(OnlyText().followTransform(), nullptr);
    EXPECT_TRUE(m_Entity->GetComponentsInChildren<ParticleSystem>().empty());
    EXPECT_EQ(Playing(*m_Damage), 1);
    world.StepSeconds(0.6);

    // With the damage text off, damage still plays its particle; with no template, nothing plays.
    m_System->damageTextEffectConfig().isEnabled(false);
    m_System->healParticleEffectConfig().particlePrefab(nullptr);
    // Health goes from 95 to 90 here, so the heal of 5 that follows fits below the maximum and
    // shows in full.
    m_Entity->TakeDamage(HitAttack(5.0f, 0.0f, 2.0f, 0.0f, nullptr));
    m_Entity->Heal(5.0f);
    // One text for two events: the heal keeps its text although it has lost its particle, and the
    // hit keeps its particle although it has lost its text. Each feedback is switched separately.
    EXPECT_EQ(Texts(), std::vector<std::string>{"+5"});
    EXPECT_EQ(Playing(*m_Damage), 1);
    EXPECT_EQ(Playing(*m_Heal), 0);
}

TEST_F(EntityEffectSystemTest, ParticlesKeepTheTemplatesRotationOrTakeTheOneGiven) {
    m_Damage->transform().rotation(engine::Quaternion::Euler(0, 90, 0));
    // Called directly, without a hit, because the optional rotation is an argument of this method.
    // Both copies are taken without a step between them, so they are active together.
    m_System->PlayParticleEffect(m_System->damageParticleEffectConfig(), *m_Entity);
    m_System->PlayParticleEffect(m_System->damageParticleEffectConfig(), *m_Entity,
                                 engine::Quaternion::Euler(30, 0, 0));
    const auto copies = m_Entity->GetComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(copies.size(), 2u);
    // Relies on the children being listed in the order they were attached: the copy without a
    // given rotation first, the one with it second.
    EXPECT_TRUE(engine::Quaternion::Approximately(copies[0]->transform().rotation(),
                                                  engine::Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(engine::Quaternion::Approximately(copies[1]->transform().rotation(),
                                                  engine::Quaternion::Euler(30, 0, 0)));
}

TEST_F(EntityEffectSystemTest, WithoutAPopupTextManagerTextsAreDroppedAndParticlesStillPlay) {
    // Destruction takes effect at the end of the frame, so the step is needed before the hit;
    // without it the manager would still be there to show the text.
    engine::Destroy(PopupTextManager::Instance()->sceneObject());
    world.Step();
    m_Entity->TakeDamage(HitAttack(5.0f, 0.0f, 2.0f, 0.0f, nullptr));
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Playing(*m_Damage), 1);
}

TEST_F(EntityEffectSystemTest, AnEndedSystemNoLongerHearsEntities) {
    // The entity itself is untouched and takes the hit as usual. m_System must not be used from
    // here on, since its object is gone.
    engine::Destroy(m_System->sceneObject());
    world.Step();
    m_Entity->TakeDamage(HitAttack(5.0f, 0.0f, 2.0f, 0.0f, nullptr));
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Playing(*m_Damage), 0);
}

} // namespace
