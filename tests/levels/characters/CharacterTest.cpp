/*
 * Puts characters through a stepped world: enemy stats scaled by the selected chapter, shield
 * display, walking, hurt and death, attacks handed to a strategy, the player's change between
 * running and fighting, and a modifier tied to health. The fixture supplies a chapter storage and
 * a small animated model to the tests that ask for them. A chapter must be selected before a
 * character is made, because scaling happens as the character comes to life. Some effects show
 * within the call and others after a world step, and the tests pin which.
 */
#include "levels/characters/Character.h"
#include "levels/LevelsTypes.h"
#include "levels/ManualUpgradableLevelModule.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/characters/ConditionalStatModifierEffect.h"
#include "levels/characters/Player.h"
#include "levels/characters/ZR_EntityAttackController.h"
#include "tests/support/CharacterTestSupport.h"
#include "tests/support/RunnerTestSupport.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Error.h"
#include "engine/log/LogCapture.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "rpg/attack/EntityAttackStrategy.h"
#include "rpg/attack/MeleeAttackStrategy.h"
#include "rpg/damage/HitAttack.h"
#include "rpg/stats/StatModifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using CharacterKit::MakeAsset;
using CharacterKit::MakeCharacter;
using Corvane::RPG::Entity;
using Corvane::RPG::EntitySO;
using Corvane::RPG::StatModifier;
using Corvane::RPG::StatModifierType;
using Corvane::RPG::StatType;
using engine::SceneObject;
using engine::Vector3;

namespace {

// The storage stays null until SelectChapter is called, so tests that don't depend on a chapter
// load no chapter content here.
class CharacterFixture : public ::testing::Test {
protected:
    void SetUp() override { RegisterLevelsTypes(); }

    // A storage of three chapters whose selected chapter index is `selected`.
    void SelectChapter(int selected) {
        // The content is loaded once per test. Later calls change only the preference, so a test
        // can move from one difficulty to another under the same storage.
        if (storage == nullptr) {
            // Only the selected chapter index is wired up, and the chapters have no levels: three
            // entries are enough to divide by.
            const auto report = engine::AssetDatabase::LoadFiles({
                {"ch/Selected.asset.json",
                 R"({"type": "PPrefIntVariable", "fields": {"m_Key": "Selected"}})"},
                {"ch/A.asset.json", R"({"type": "ZR_ChapterSO", "fields": {}})"},
                {"ch/B.asset.json", R"({"type": "ZR_ChapterSO", "fields": {}})"},
                {"ch/C.asset.json", R"({"type": "ZR_ChapterSO", "fields": {}})"},
                {"ch/Storage.asset.json",
                 R"({"type": "ZR_ChapterStorage", "fields": {"chapters": [{"$asset": "ch/A"}, {"$asset": "ch/B"},
                     {"$asset": "ch/C"}], "selectedChapterIndex": {"$asset": "ch/Selected"}}})"},
            });
            ASSERT_TRUE(report.ok()) << report.errors.front();
            storage = engine::AssetDatabase::Load<ZR_ChapterStorage>("ch/Storage");
            // Characters are not handed the storage by these tests, so the one found through
            // Loaded() has to be this one.
            ASSERT_EQ(ZR_ChapterStorage::Loaded(), storage);
        }
        // The key matches m_Key in the JSON above, so the storage reads this value through its
        // variable.
        engine::Prefs::SetInt("Selected", selected);
    }

    // An animator that knows "MovingSpeed" and "Hurt", on a model under the character.
    engine::Animator& GiveModel(Character& character) {
        auto& clip = engine::CreateAsset<engine::AnimationClip>();
        auto& controller = engine::CreateAsset<engine::AnimatorController>();
        engine::AnimatorControllerParameter speed;
        speed.name = "MovingSpeed";
        controller.parameters = {speed};
        engine::AnimatorState moving;
        moving.name = "MovingBlendTree";
        moving.clip = engine::Ref<engine::AnimationClip>(&clip);
        // A copy that shares the clip and differs only in name, which suffices because the tests
        // ask for the state by name.
        engine::AnimatorState hurt = moving;
        hurt.name = "Hurt";
        controller.states = {moving, hurt};
        SceneObject& model = SceneObject::Create("Model", &character.transform());
        auto* animator = model.AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(engine::Ref<engine::AnimatorController>(&controller));
        // Handed over last, when the animator below it already has its controller.
        character.modelRoot(&model.transform());
        return *animator;
    }

    engine::testing::World world;
    // Not owned: it points at the asset that the database returned.
    ZR_ChapterStorage* storage = nullptr;
};

// With three chapters, chapter index c is difficulty c / 3: enemies get every base stat x 3 per level.
struct DifficultyCase {
    // The factor is 3 to the power of selectedChapter / 3 in whole numbers: index 2 gives 1, index
    // 5 gives 3 and index 6 gives 9.
    const char* name;
    int selectedChapter = 0;
    bool enemy = true;
    float factor = 1.0f;
};

// CharacterFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DifficultyTable : public CharacterFixture, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(DifficultyTable, EnemyStatsTriplePerCycle) {
    const DifficultyCase& c = GetParam();
    // Has to come before MakeCharacter, since the stats are scaled when the character is created.
    SelectChapter(c.selectedChapter);
    auto& asset = MakeAsset({{StatType::MaxHealth, 100.0f},
                             {StatType::AttackDamage, 7.0f},
                             {StatType::DodgeChance, 0.01f},
                             {StatType::MovementSpeed, 2.0f}});
    Character& character =
        MakeCharacter(&asset, c.enemy ? CharacterKit::EnemyLayer() : RunnerContent::k_HeroLayer);
    // Read from the base value, which shows that the scaling is part of the base and not a
    // modifier on top of it.
    EXPECT_FLOAT_EQ(character.GetStat(StatType::MaxHealth)->baseValue(), 100.0f * c.factor);
    EXPECT_FLOAT_EQ(character.GetStatValue(StatType::AttackDamage, 0.0f), 7.0f * c.factor);
    EXPECT_FLOAT_EQ(character.GetStatValue(StatType::DodgeChance, 0.0f), 0.01f * c.factor) << "chances too";
    EXPECT_FLOAT_EQ(character.GetStatValue(StatType::MovementSpeed, 0.0f), 2.0f * c.factor) << "speeds too";
    EXPECT_FLOAT_EQ(character.GetMaxHealth(), 100.0f * c.factor);
    // Health is filled after scaling: at index 5 an enemy starts with 300 of 300, not 100 of 300.
    EXPECT_FLOAT_EQ(character.GetCurrentHealth(), 100.0f * c.factor) << "spawned at full health";
}

// Index 6 makes 6 / 3 = 2 full cycles, so an enemy gets 900 health and a dodge chance of 0.09. The
// hero row uses the same index and keeps 100 and 0.01.
INSTANTIATE_TEST_SUITE_P(
    Chapters, DifficultyTable,
    ::testing::Values(DifficultyCase{.name = "Index2IsAsAuthored", .selectedChapter = 2},
                      DifficultyCase{.name = "Index5IsTimes3", .selectedChapter = 5, .factor = 3.0f},
                      DifficultyCase{.name = "Index6IsTimes9", .selectedChapter = 6, .factor = 9.0f},
                      DifficultyCase{.name = "TheHeroIsNeverScaled", .selectedChapter = 6, .enemy = false}),
    [](const ::testing::TestParamInfo<DifficultyCase>& named) { return std::string(named.param.name); });

// Guards against multiplying a table that all entities of the asset share: three spawns at a
// factor of 3 would take 10 health to 30, 90 and 270 instead of 30 for each enemy.
TEST_F(CharacterFixture, AStaticStatsAssetSpawnedThreeTimesIsScaledOncePerEnemy) {
    // Index 3 of three chapters is the first of the second cycle, 3 / 3 = 1, so the factor is 3.
    SelectChapter(3);
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}, {StatType::AttackDamage, 2.0f}}, true);
    std::vector<Character*> enemies;
    for (int i = 0; i < 3; ++i)
        enemies.push_back(&MakeCharacter(&asset, CharacterKit::EnemyLayer()));
    for (Character* enemy : enemies) {
        EXPECT_TRUE(enemy->ownsScaledStats());
        EXPECT_FLOAT_EQ(enemy->GetStatValue(StatType::MaxHealth, 0.0f), 30.0f);
        EXPECT_FLOAT_EQ(enemy->GetStatValue(StatType::AttackDamage, 0.0f), 6.0f);
        EXPECT_FLOAT_EQ(enemy->GetMaxHealth(), 30.0f);
    }
    // Scaled enemies share a table neither with the asset nor with each other.
    EXPECT_NE(enemies[0]->entityStats(), enemies[1]->entityStats());
    // The asset's shared table is untouched: a hero-side or later unscaled entity still reads the base.
    const auto shared = EntitySO::CreateEntityStats(asset, false);
    // Still 10 after three scaled spawns, so each enemy scaled a table of its own.
    EXPECT_FLOAT_EQ(shared->GetStatValue(StatType::MaxHealth, 0.0f), 10.0f);
    // Each enemy's own health: damage to one leaves the others whole.
    enemies[0]->health().currentHealth(1.0f);
    EXPECT_FLOAT_EQ(enemies[1]->GetCurrentHealth(), 30.0f);

    // At difficulty 0 the enemies share the asset's table as authored.
    SelectChapter(1);
    // 1 / 3 = 0, so nothing needs scaling and no separate table is made; the enemy reads the very
    // table fetched above.
    Character& plain = MakeCharacter(&asset, CharacterKit::EnemyLayer());
    EXPECT_FALSE(plain.ownsScaledStats());
    EXPECT_EQ(plain.entityStats(), shared);
    // Destroying the scaled ones gives their own tables back and leaves the shared one alone.
    for (Character* enemy : enemies)
        engine::Destroy(enemy->sceneObject());
    // The step lets the requested destructions take place, so the check below reads the shared
    // table after the scaled ones are gone.
    world.Step();
    EXPECT_FLOAT_EQ(plain.GetStatValue(StatType::MaxHealth, 0.0f), 10.0f);
}

TEST_F(CharacterFixture, DefenseShowsAsAWholeNumberBesideTheShield) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}, {StatType::Defense, 12.5f}});
    Character& character = MakeCharacter(&asset, RunnerContent::k_HeroLayer);
    SceneObject& shield = SceneObject::Create("Shield");
    // The text hangs below the shield, so switching the shield off hides the number as well.
    auto* text = SceneObject::Create("Text", &shield.transform()).AddComponent<engine::RichText>();
    // Starts off, so finding it on after the step shows that the character switched it on.
    shield.SetActive(false);
    character.shieldImg = engine::Ref<SceneObject>(&shield);
    character.defenseText = engine::Ref<engine::RichText>(text);
    world.Step();
    EXPECT_TRUE(shield.activeSelf());
    EXPECT_EQ(text->text(), "12") << "12.5 rounds half to even";
    // Changes are followed.
    const auto minus = StatModifier::Create(StatType::Defense, StatModifierType::Flat, -12.5f, nullptr);
    // 12.5 - 12.5 = 0 hides the shield within the call, with no step in between.
    character.AddModifier(minus);
    EXPECT_FALSE(shield.activeSelf());
    character.RemoveModifier(minus);
    // Released only after the character has let go of it, as the stat would otherwise still hold a
    // modifier that was given back.
    StatModifier::Release(minus);
    EXPECT_TRUE(shield.activeSelf());
    // 13.5 goes up to 14 while 12.5 went down to 12. Together they pin rounding to the even
    // neighbour, which neither always rounding up nor cutting off would satisfy.
    character.UpdateDefenseUI(13.5f);
    EXPECT_EQ(text->text(), "14");

    // The asset has no Defense at all, which has to count as 0. This character also gets no text,
    // so the update has to work with a shield alone.
    Character& bare = MakeCharacter(&MakeAsset({{StatType::MaxHealth, 10.0f}}), RunnerContent::k_HeroLayer);
    SceneObject& noShield = SceneObject::Create("NoShield");
    bare.shieldImg = engine::Ref<SceneObject>(&noShield);
    world.Step();
    EXPECT_FALSE(noShield.activeSelf()) << "Defense 0 shows no shield";
}

// Four units at a speed of 2 take two seconds: about halfway after one second, arrived after 2.1.
TEST_F(CharacterFixture, MoveToWalksAtTheMovementSpeed) {
    Character& walker =
        MakeCharacter(&MakeAsset({{StatType::MaxHealth, 10.0f}, {StatType::MovementSpeed, 2.0f}}),
                      RunnerContent::k_HeroLayer);
    engine::Animator& model = GiveModel(walker);
    walker.MoveTo({0.0f, 0.0f, 4.0f});
    // The walking animation starts inside the MoveTo call, before any step.
    EXPECT_EQ(model.GetFloat("MovingSpeed"), 1.0f);
    world.StepSeconds(1.0);
    // The tolerance covers the size of a frame; at the end of the walk the position has to match
    // the target exactly.
    EXPECT_NEAR(walker.transform().position().z, 2.0f, 0.05f);
    EXPECT_EQ(model.GetFloat("MovingSpeed"), 1.0f);
    world.StepSeconds(1.1);
    EXPECT_EQ(walker.transform().position(), Vector3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(model.GetFloat("MovingSpeed"), 0.0f);
}

// A walk lasts distance divided by speed, and a speed of 0 or below gives no usable duration, so
// the character is placed without a walk.
TEST_F(CharacterFixture, MoveToWithoutASpeedPlacesTheCharacterAtOnce) {
    for (float speed : {0.0f, -1.0f}) {
        Character& stuck =
            MakeCharacter(&MakeAsset({{StatType::MaxHealth, 10.0f}, {StatType::MovementSpeed, speed}}),
                          RunnerContent::k_HeroLayer, "Stuck");
        engine::Animator& model = GiveModel(stuck);
        // Set to 1 beforehand, so reading 0 afterwards proves that MoveTo reset it.
        model.SetFloat("MovingSpeed", 1.0f);
        // Cleared on each pass, so the warning of the first speed cannot satisfy the check for the
        // second.
        world.log().Clear();
        stuck.MoveTo({1.0f, 0.0f, 3.0f});
        EXPECT_EQ(stuck.transform().position(), Vector3(1.0f, 0.0f, 3.0f));
        EXPECT_EQ(model.GetFloat("MovingSpeed"), 0.0f);
        EXPECT_TRUE(world.log().Contains(
            engine::LogLevel::Warning,
            "Character 'Stuck' has no MovementSpeed above 0: placed at its target at once"));
    }
}

// Health goes from 10 to 6, which plays Hurt, and then from 6 to 0, which is death.
TEST_F(CharacterFixture, ASurvivedHitPlaysHurtAndADeathDeactivates) {
    Character& target = MakeCharacter(&MakeAsset({{StatType::MaxHealth, 10.0f}}), CharacterKit::EnemyLayer());
    engine::Animator& model = GiveModel(target);
    world.Step();
    // Chances of 0 for critical hit and instant kill keep the damage at exactly 4, and the null
    // source covers a hit without an attacker.
    target.TakeDamage(Corvane::RPG::HitAttack(4.0f, 0.0f, 2.0f, 0.0f, nullptr));
    // The animator needs a step to enter the state; the death below is checked in the same frame,
    // without one.
    world.Step();
    EXPECT_TRUE(model.GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
    target.TakeDamage(Corvane::RPG::HitAttack(6.0f, 0.0f, 2.0f, 0.0f, nullptr));
    EXPECT_TRUE(target.IsDead());
    EXPECT_FALSE(target.sceneObject().activeSelf());
}

TEST_F(CharacterFixture, TeamsAndMelee) {
    Character& hero = MakeCharacter(&MakeAsset({{StatType::MaxHealth, 1.0f}}), RunnerContent::k_HeroLayer);
    Character& enemy = MakeCharacter(&MakeAsset({{StatType::MaxHealth, 1.0f}}), CharacterKit::EnemyLayer());
    EXPECT_TRUE(hero.IsLocalPlayer());
    EXPECT_FALSE(enemy.IsLocalPlayer());
    EXPECT_FALSE(hero.IsSameTeam(&enemy));
    EXPECT_FALSE(enemy.isMelee());
    // Being melee follows from the attack strategy the entity holds, so the answer changes as soon
    // as this one is added.
    enemy.AddEntityComponent(std::make_shared<Corvane::RPG::MeleeAttackStrategy>());
    EXPECT_TRUE(enemy.isMelee());
}

// Records the targets it is handed.
class RecordingStrategy : public Corvane::RPG::EntityAttackStrategy {
public:
    // Keeps a copy of each list, so the number of entries is the number of attacks handed over.
    void PerformAttack(const EntityList& attackTargets) override { handed.push_back(attackTargets); }
    std::vector<EntityList> handed;
};

TEST_F(CharacterFixture, TheAttackControllerAttacksAtOnceWithoutTurning) {
    auto& asset = MakeAsset({{StatType::MaxHealth, 10.0f}, {StatType::FireRate, 4.0f}});
    auto& object = SceneObject::Create("Shooter");
    // Inactive until the stats asset, the strategy and the controller are all attached, so that
    // they are in place when the character is created.
    object.SetActive(false);
    object.layer(RunnerContent::k_HeroLayer);
    auto* shooter = object.AddComponent<Character>();
    shooter->entitySO(&asset);
    auto strategy = std::make_shared<RecordingStrategy>();
    auto controller = std::make_shared<ZR_EntityAttackController>();
    shooter->AddEntityComponent(strategy);
    shooter->AddEntityComponent(controller);
    object.SetActive(true);
    Character& target = MakeCharacter(&MakeAsset({{StatType::MaxHealth, 10.0f}}), CharacterKit::EnemyLayer());
    // Off to the side on the x axis, so facing it would need a turn that the rotation check could
    // see.
    target.transform().position({5.0f, 0.0f, 0.0f});

    // Caught by hand because the message is checked too; EXPECT_THROW, used for the empty list
    // below, compares only the type.
    try {
        controller->PerformAttack(nullptr, 0);
        FAIL() << "no targets must fail";
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Attack targets cannot be null or empty");
    }
    const std::vector<Entity*> none;
    EXPECT_THROW(controller->PerformAttack(&none, 0), engine::ArgumentError);

    // A running move for the attack to stop: left alone, it would carry the shooter towards z = 9.
    engine::DOMove(object.transform(), {0.0f, 0.0f, 9.0f}, 1.0f);
    const std::vector<Entity*> targets{&target};
    controller->PerformAttack(&targets, 0);
    // A size of 1 also shows that the two rejected calls handed nothing to the strategy.
    ASSERT_EQ(strategy->handed.size(), 1u) << "handed over in the same call";
    EXPECT_EQ(strategy->handed[0], targets);
    // The cooldown is one second divided by the fire rate: 1 / 4 = 0.25.
    EXPECT_FLOAT_EQ(controller->attackCooldown(), 0.25f);
    EXPECT_EQ(object.transform().rotation(), engine::Quaternion::identity()) << "no turn to face";
    // Ten frames would have moved the shooter visibly if the tween were still alive.
    world.Step(10);
    EXPECT_EQ(object.transform().position(), Vector3::zero()) << "the running move was killed";
}

TEST_F(CharacterFixture, ThePlayerBakesItsLastingBonusesAtItsFirstFrame) {
    HeroRig::Hero rig = HeroRig::MakeHero();
    SceneObject& body = SceneObject::Create("Fighter", &rig.root->transform());
    // Inactive while the layer and the stats asset are set, so the character starts with both.
    body.SetActive(false);
    body.layer(RunnerContent::k_HeroLayer);
    auto* character = body.AddComponent<Character>();
    character->entitySO(&MakeAsset({{StatType::MaxHealth, 100.0f}, {StatType::AttackDamage, 10.0f}}));
    body.SetActive(true);
    auto* player = rig.root->AddComponent<Player>();
    // Set after the component was added but before the first step, so they are there when the
    // player's first frame runs.
    player->surferCharacterController = engine::Ref<SurferCharacterController>(rig.runner);
    player->cubeStackManager = engine::Ref<CubeStackManager>(rig.stack);
    player->character = engine::Ref<Character>(character);
    auto& runnerAnimations = engine::CreateAsset<engine::AnimatorController>();
    auto& fightAnimations = engine::CreateAsset<engine::AnimatorController>();
    player->surferAnimatorController = engine::Ref<engine::AnimatorController>(&runnerAnimations);
    player->rpgAnimatorController = engine::Ref<engine::AnimatorController>(&fightAnimations);

    // An additive half on top of 10: 10 x (1 + 0.5) = 15.
    const auto bonus =
        StatModifier::Create(StatType::AttackDamage, StatModifierType::PercentageAdditive, 0.5f, nullptr);
    character->AddModifier(bonus);
    // The player's first frame turns the bonus into base value. The modifier has to be gone
    // afterwards, or the half would count twice and give 22.5.
    world.Step();
    const auto attack = character->GetStat(StatType::AttackDamage);
    EXPECT_FLOAT_EQ(attack->baseValue(), 15.0f);
    EXPECT_TRUE(attack->statModifiers().empty());
    EXPECT_FLOAT_EQ(character->GetStatValue(StatType::AttackDamage, 0.0f), 15.0f);
    // Released only now, when the stat no longer holds it.
    StatModifier::Release(bonus);

    // Player and runner share one animator, so the two phases differ only in the controller it
    // plays.
    EXPECT_EQ(player->animator(), rig.runner->animator());
    // The fight turns the character on and the cube stack and runner off; the surfer phase below
    // reverses all three.
    player->InitRPGPhase();
    EXPECT_TRUE(character->enabled());
    EXPECT_FALSE(rig.stack->enabled());
    EXPECT_FALSE(rig.runner->enabled());
    EXPECT_EQ(player->animator()->runtimeAnimatorController().get(), &fightAnimations);
    // A straight line from z = 0 to z = 10, which makes the expected spline length 10.
    auto& track = HeroRig::Track({0, 0, 0}, {0, 0, 10});
    player->InitSurferPhase(&track);
    EXPECT_FALSE(character->enabled());
    EXPECT_TRUE(rig.stack->enabled());
    EXPECT_TRUE(rig.runner->enabled());
    EXPECT_EQ(rig.runner->splineContainer.get(), &track);
    EXPECT_FLOAT_EQ(rig.runner->splineLength, 10.0f);
    EXPECT_EQ(player->animator()->runtimeAnimatorController().get(), &runnerAnimations);
}

TEST_F(CharacterFixture, AConditionalModifierFollowsItsCondition) {
    Character& target =
        MakeCharacter(&MakeAsset({{StatType::MaxHealth, 100.0f}, {StatType::AttackDamage, 10.0f}}),
                      RunnerContent::k_HeroLayer);
    // Data is the description; GetEffect makes the effect that is attached to a target.
    ConditionalStatModifierEffect::Data data;
    data.statModifier.statType(StatType::AttackDamage);
    data.statModifier.modifierType(StatModifierType::Flat);
    data.statModifier.value(5.0f);
    auto condition = std::make_shared<ConditionalStatModifierEffect::HpPercenTarget>();
    // Compares health as a fraction of the maximum, with both ends included: 50 of 100 is 0.5 and
    // still inside.
    condition->percentMin = 0.0f;
    condition->percentMax = 0.5f;
    data.condition = condition;
    data.duration = 0.0f;
    const auto made = data.GetEffect(Corvane::RPG::CombatEffectTag::By_System, -1, nullptr);
    // GetEffect returns a more general type, and active() and statModifier() need the derived one.
    auto* effect = dynamic_cast<ConditionalStatModifierEffect*>(made.get());
    ASSERT_NE(effect, nullptr);
    // The tag follows the sign of the modifier's value: 5 gives Positive, and -5 at the end of the
    // test gives Negative.
    EXPECT_TRUE(Corvane::RPG::HasAll(effect->tags(), Corvane::RPG::CombatEffectTag::Positive));
    EXPECT_FALSE(effect->active());
    EXPECT_TRUE(effect->ValidateTarget(target));

    effect->Attach(target);
    // The condition is evaluated when the effect is updated, so each change of health below is
    // followed by an update by hand. Here 100 / 100 = 1 is outside.
    effect->UpdateEffect();
    EXPECT_FALSE(effect->active()) << "full health is outside [0, 0.5]";
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 10.0f);
    target.health().currentHealth(50.0f);
    effect->UpdateEffect();
    EXPECT_TRUE(effect->active()) << "both ends are inside";
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 15.0f);
    // Updating while the condition still holds must not stack: the value stays 15 and does not
    // reach 20.
    effect->UpdateEffect();
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 15.0f) << "added once";
    target.health().currentHealth(80.0f);
    // 80 / 100 = 0.8 leaves the range, so the modifier comes off although the effect stays
    // attached.
    effect->UpdateEffect();
    EXPECT_FALSE(effect->active());
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 10.0f);
    target.health().currentHealth(20.0f);
    // 20 / 100 = 0.2 switches the modifier on again, so that Detach has something to take off.
    effect->UpdateEffect();
    effect->Detach();
    EXPECT_FLOAT_EQ(target.GetStatValue(StatType::AttackDamage, 0.0f), 10.0f) << "detaching takes it off";
    EXPECT_EQ(effect->statModifier(), nullptr) << "and gives the modifier back";

    // In the description {1} stands for the modifier's short text and {2} for the duration, which
    // is 0 here.
    EXPECT_EQ(data.GetEffectDesc(std::string("{1}|{2}")), data.statModifier.shortDescription() + "|0");
    data.statModifier.value(-5.0f);
    const auto negative = data.GetEffect(Corvane::RPG::CombatEffectTag::By_System, -1, nullptr);
    EXPECT_TRUE(Corvane::RPG::HasAll(negative->tags(), Corvane::RPG::CombatEffectTag::Negative));
}

// The level is simply set from outside and read back, with no upgrade steps in between. Asking
// what a level requires is an error rather than an empty answer.
TEST_F(CharacterFixture, TheManualLevelModuleTakesTheLevelAndHasNoRequirements) {
    ManualUpgradableLevelModule module;
    module.SetUpgradeLevel(4);
    EXPECT_EQ(module.upgradeLevel(), 4);
    EXPECT_THROW(module.GetUpgradeRequirementsOfLevel(5), engine::NotSupportedError);
}

} // namespace
