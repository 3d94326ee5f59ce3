// A small level played in the shipped Gameplay scene from start to the win screen and, with a weak hero,
// to the lose screen: combat, runner, combat with the shop (two sub-waves), driven by scripted input only
// (a drag for the run, a tap on a shop card, a tap on the end screen).
#include "game/GameTypes.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "levels/FTUEHelper.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/chapters/ZR_ChapterSO.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/characters/Character.h"
#include "levels/characters/EntityAssets.h"
#include "levels/characters/Player.h"
#include "levels/characters/ZR_EntityAttackController.h"
#include "levels/feedback/UIManager.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "levels/perks/PerkUI.h"
#include "levels/phases/RPGPhase.h"
#include "levels/phases/RPGTileContainer.h"
#include "levels/phases/SurferPhase.h"
#include "levels/screens/EndScreens.h"
#include "tests/support/RunnerTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ObjectTreeWriter.h"
#include "engine/input/Input.h"
#include "engine/object/Destroy.h"
#include "engine/object/FindObjects.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "rpg/attack/EntityAttackStrategy.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vector3;

// Goes two levels up from the test data directory: with the data in root/tests/data this gives
// root/assets. A trailing slash on the macro's value would use up one of the two steps.
const std::filesystem::path k_GameAssets =
    std::filesystem::path(ZR_TEST_DATA_DIR).parent_path().parent_path() / "assets";

// Strikes at once: the hit stands in for the attack clip's damage event.
class StrikeStrategy : public Corvane::RPG::EntityAttackStrategy {
public:
    // Deals the damage inside the call itself, with no clip or timer in between, and passes the
    // owning entity as the source of the hit.
    void PerformAttack(const EntityList& targets) override {
        for (Corvane::RPG::Entity* target : targets)
            target->TakeDamage(*entity());
    }
};

// A fighter's parts: the strike first, so the controller takes it up as it starts.
void Arm(Character& fighter) {
    // The strike doubles as the mark of an armed fighter. ArmFighters comes by after each frame of
    // StepUntil, so a second visit has to leave the fighter as it is.
    if (fighter.GetEntityComponent<StrikeStrategy>()) return;
    fighter.GetOrAddEntityComponent<StrikeStrategy>();
    fighter.GetOrAddEntityComponent<ZR_EntityAttackController>()->isAutoAttack(false);
}

// Builds one stat entry as JSON text with a table of a single value. std::to_string writes six
// decimals, so 10 becomes 10.000000, which is still a valid JSON number. The type name goes in
// unescaped and must not contain quotes.
std::string Stat(const char* type, float value) {
    return std::string(R"({"m_StatType": ")") + type +
           R"(", "m_ValueProvider": {"$type": "Corvane::RPG::LevelBasedValueTable", "m_Values": [)" +
           std::to_string(value) + "]}}";
}

// Writes the asset text for the enemy and for the hero alike: both are of type EnemySO and share
// one model, and differ in guid and stats. The guid has to be different for each asset made here.
std::string Fighter(const char* guid, const std::vector<std::string>& stats) {
    std::string list;
    // The separator goes in front of each entry but the first, so two stats give "A, B" and an
    // empty list gives a valid empty array.
    for (const std::string& stat : stats)
        list += (list.empty() ? "" : ", ") + stat;
    return std::string(R"({"type": "EnemySO", "fields": {"m_guid": ")") + guid +
           R"(", "m_ItemModules": [)"
           R"({"$type": "GameObjectModelPrefabItemModule",)"
           R"( "m_ModelPrefab": {"$asset": "fixture/EnemyModel"}},)"
           R"({"$type": "Corvane::RPG::ListStatItemModule", "m_InitialStats": [)" +
           list + "]}]}}";
}

// The two stats in which the tests differ. They are set against an enemy with 10 health and 5
// damage: 1000 and 20 for the win, 5 and 1 for the loss.
struct Hero {
    float maxHealth;
    float attackDamage;
};

// Each test gets its own fixture object and so its own world. SetUp boots the shipped content,
// Play swaps in the small level and starts it, and the test then moves time on through StepUntil,
// Tap and Drag. Play relies on the booted scene for its PerkSystem and PerkUI, so it cannot run
// before SetUp.
class LevelPlaythrough : public ::testing::Test {
protected:
    void SetUp() override {
        // The types are registered before content is installed and the world boots, because
        // content names its components and assets by type string.
        RegisterGameTypes();
        engine::InstallContent(k_GameAssets);
        world.Boot();
        // Game time for the boot to reach the Gameplay scene; the check below stops the test if it
        // ends up elsewhere. The error count is read after this, so whatever the boot logs is not
        // held against the level.
        world.StepSeconds(6.0);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Gameplay");
        errorsAtStart = world.log().Texts(engine::LogLevel::Error).size();
    }

    // The fixture content, then the level started as the Gameplay scene starts one.
    void Play(const Hero& hero) {
        // Enemy and EnemyModel refer to each other, so the files go in as one batch. The attack
        // range of 50 far exceeds the 4 units between the hero's spot and the enemy pivot, which
        // lets the fight go on without anyone having to walk.
        const auto report = engine::AssetDatabase::LoadFiles({
            {"fixture/Tile.template.json",
             R"({"object": {"name": "Tile", "components": [{"type": "engine::BoxCollider"}]}})"},
            {"fixture/EnemyModel.template.json",
             R"({"object": {"name": "Goon", "layer": "Enemy", "components": [
                {"type": "engine::SphereCollider", "fields": {"m_Radius": 0.3}},
                {"type": "Character", "fields": {"m_EntitySO": {"$asset": "fixture/Enemy"}}}]}})"},
            {"fixture/Enemy.asset.json",
             Fighter("8d1c6f0e-49a2-4c1e-9a55-0c2f3e7b1a01",
                     // A fighter must be able to move (the level's content check); in reach it never does.
                     {Stat("MaxHealth", 10), Stat("AttackDamage", 5), Stat("AttackRange", 50),
                      Stat("MovementSpeed", 3)})},
            {"fixture/Hero.asset.json",
             Fighter("8d1c6f0e-49a2-4c1e-9a55-0c2f3e7b1a02",
                     {Stat("MaxHealth", hero.maxHealth), Stat("AttackDamage", hero.attackDamage),
                      Stat("AttackRange", 50), Stat("MovementSpeed", 6), Stat("TileOnEnemyDie", 1)})},
        });
        // The streamed text is evaluated only when the assertion fails, so front() is not called
        // on an empty error list.
        ASSERT_TRUE(report.ok()) << report.errors.front();
        // A fatal assertion in a helper returns from that helper alone. The wrapper makes Play
        // stop too, instead of going on to load a level template that was not made.
        ASSERT_NO_FATAL_FAILURE(LoadLevelTemplate());

        auto& asset = engine::CreateAsset<ZR_LevelAsset>();
        asset.name("FixtureLevel");
        asset.levelPrefab(engine::Ref<engine::ObjectTemplate>(
            engine::AssetDatabase::Load<engine::ObjectTemplate>("fixture/Level")));
        // A pool of one runner with one to pick leaves nothing to chance. Together with the two
        // fights below it gives the three phases the win test counts: fight at index 0, run at 1,
        // fight at 2.
        RunnerPool pool;
        pool.phaseAmountToPick = 1;
        pool.phases.emplace_back(&Runner());
        asset.runnerPools = {pool};
        EnemyData goon;
        goon.enemySO = engine::Ref<EnemySO>(engine::AssetDatabase::Load<EnemySO>("fixture/Enemy"));
        RPGSubPhaseData wave;
        wave.enemies = {goon};
        // One entry for each fight: the first has a single sub-wave, the second has two, and every
        // sub-wave holds one enemy. That makes three enemies in the whole level.
        asset.levelBasedRPGPhaseDatas = {RPGPhaseData{{wave}}, RPGPhaseData{{wave, wave}}};
        auto& chapter = engine::CreateAsset<ZR_ChapterSO>();
        chapter.levels = {engine::Ref<ZR_LevelAsset>(&asset)};
        storage = engine::AssetDatabase::Load<ZR_ChapterStorage>("levels/ChapterStorage");
        ASSERT_NE(storage, nullptr);
        // Replaces the shipped chapters in the loaded storage by one chapter with one level, so a
        // single win takes the chapter progress from 0 to 1.
        storage->chapters = {engine::Ref<ZR_ChapterSO>(&chapter)};

        // One free perk on offer, so a tap on any card buys.
        PerkSystem* perks = PerkSystem::Instance();
        ASSERT_NE(perks, nullptr);
        auto& perk = engine::CreateAsset<PerkSO>();
        perk.descFormat = "Free";
        perks->perks = {engine::Ref<PerkSO>(&perk)};
        PerkSystem::PerkRandomTier tier;
        tier.maxCurrency = 1000000;
        tier.randomSets = {PerkSystem::PerkRandomSet{
            {PerkSystem::PerkRandomStretagy{std::make_shared<FreePerkFilter>(), 3}}}};
        perks->_perkRandomTiers = {tier};
        const auto shops = engine::FindObjectsOfType<PerkUI>(true);
        // The tests take element 0 of this same search as the shop, which is only unambiguous
        // while there is exactly one.
        ASSERT_EQ(shops.size(), 1u);
        UIManager* screens = UIManager::Instance();
        // A manager is made only if the scene has none, and the shop is filled in only where the
        // slot is empty, so whatever the scene has already wired stays in place.
        if (screens == nullptr) screens = SceneObject::Create("UIManager").AddComponent<UIManager>();
        if (!screens->perkUI) screens->perkUI = engine::Ref<engine::Behaviour>(shops[0]);

        // Read before the level starts, because the tests check the reward as a difference and not
        // as a total.
        coinsAtStart = Balance();
        if (GameController* game = GameController::Instance()) {
            // The storage has to be in place before the level is started, or the controller would
            // start from its old chapters. In the other branch no start is called: the new
            // component begins the level by itself, and gets its storage before the next frame is
            // stepped.
            game->chapterStorage = engine::Ref<ZR_ChapterStorage>(storage);
            game->StartCurrentLevel();
        } else {
            SceneObject::Create("GameController").AddComponent<GameController>()->chapterStorage =
                engine::Ref<ZR_ChapterStorage>(storage);
        }
    }

    // The level object: the hero (runner body with its cube stack, and its fighting body on the same
    // root) and the combat phase every fight is copied from. Written out as a template, as content is.
    void LoadLevelTemplate() {
        SceneObject& root = SceneObject::Create("FixtureLevel");
        // Switched off before the first component goes on, so the half-built hero and phase do not
        // start running here. The flag ends up in the written tree and is taken out again further
        // down.
        root.SetActive(false);
        auto* controller = root.AddComponent<ZR_LevelController>();
        HeroRig::Hero rig = HeroRig::MakeHero();
        rig.root->transform().SetParent(&root.transform(), false);
        // Enemies find the hero by a collider on its fighting body.
        rig.root->AddComponent<engine::SphereCollider>()->radius(0.3f);
        auto* body = rig.root->AddComponent<Character>();
        auto* player = rig.root->AddComponent<Player>();
        player->surferCharacterController = engine::Ref<SurferCharacterController>(rig.runner);
        player->cubeStackManager = engine::Ref<CubeStackManager>(rig.stack);
        player->character = engine::Ref<Character>(body);

        SceneObject& fight = SceneObject::Create("Fight", &root.transform());
        // Only the root's flag is removed later, so this object stays inactive in the loaded
        // level: it is the source for copies and not a fight of its own.
        fight.SetActive(false);
        auto* phase = fight.AddComponent<RPGPhase>();
        phase->tilePrefab = engine::Ref<engine::ObjectTemplate>(
            engine::AssetDatabase::Load<engine::ObjectTemplate>("fixture/Tile"));
        SceneObject& spot = SceneObject::Create("PlayerPos", &fight.transform());
        // Along z the hero stands at 2, the enemies at 6 and the tiles at 9. The pivot's half turn
        // points its forward axis back at the hero.
        spot.transform().localPosition(Vector3(0.0f, 0.0f, 2.0f));
        phase->playerPos = engine::Ref<engine::Transform>(&spot.transform());
        SceneObject& pivot = SceneObject::Create("EnemySpawnPivot", &fight.transform());
        pivot.transform().localPosition(Vector3(0.0f, 0.0f, 6.0f));
        pivot.transform().localRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        phase->enemySpawnPivot = engine::Ref<engine::Transform>(&pivot.transform());
        SceneObject& tiles = SceneObject::Create("TileStackContainer", &fight.transform());
        tiles.transform().localPosition(Vector3(0.0f, 0.0f, 9.0f));
        phase->tileStackContainer = engine::Ref<RPGTileContainer>(tiles.AddComponent<RPGTileContainer>());
        controller->_rpgPhasePrefab = engine::Ref<RPGPhase>(phase);

        // From here on the JSON is the level. The live tree served only to be written out and is
        // destroyed so that it does not stay in the scene beside the real one.
        engine::Json written = engine::ObjectTreeWriter::WriteTemplate(root);
        engine::Destroy(root);
        // The fighting body's asset is content: the written tree names it.
        bool named = false;
        // A std::function and not a plain lambda, as it has to call itself for the children. It
        // visits the whole tree and sets the asset on each Character it meets, wherever the hero
        // sits in the hierarchy.
        std::function<void(engine::Json&)> name = [&](engine::Json& object) {
            if (object.contains("components")) {
                for (engine::Json& component : object["components"]) {
                    if (component["type"] != "Character") continue;
                    component["fields"]["m_EntitySO"] = {{"$asset", "fixture/Hero"}};
                    named = true;
                }
            }
            if (object.contains("children")) {
                for (engine::Json& child : object["children"])
                    name(child);
            }
        };
        name(written["object"]);
        // Kept inactive while it was built; the level itself starts active.
        written["object"].erase("active");
        // Without this check a renamed type or a changed layout of the written tree would pass
        // unnoticed, and the level would load with a hero that has no stats.
        ASSERT_TRUE(named);
        const auto report =
            engine::AssetDatabase::LoadFiles({{"fixture/Level.template.json", written.dump()}});
        ASSERT_TRUE(report.ok()) << report.errors.front();
    }

    // A straight run of 4 ahead; runner phases are placed from their template in the scene.
    SurferPhase& Runner() {
        // Inactive from the start, so the run in the scene serves as a template and does not play
        // on its own. The track is made a child of it to be copied along with the phase.
        SceneObject& object = SceneObject::Create("Run");
        object.SetActive(false);
        auto* runner = object.AddComponent<SurferPhase>();
        runner->splineContainer =
            engine::Ref<engine::SplineContainer>(&HeroRig::Track(Vector3::zero(), Vector3(0.0f, 0.0f, 4.0f)));
        runner->splineContainer->transform().SetParent(&object.transform(), false);
        return *runner;
    }

    // Null until there is a game controller with a level, which lets the tests poll it from the
    // first frame on.
    ZR_LevelController* Level() const {
        const GameController* game = GameController::Instance();
        return game != nullptr ? game->LevelController() : nullptr;
    }
    LevelPhaseBase* Current() const { return Level() != nullptr ? Level()->CurrentPhase() : nullptr; }

    // The fighters of the fixture get their strikes once the level has made them.
    void ArmFighters() {
        // Before the level has finished its setup its hero and phases may be incomplete, so the
        // call does nothing and the next frame tries again.
        ZR_LevelController* level = Level();
        if (level == nullptr || !level->InitCompleted()) return;
        if (::Player* hero = level->Player(); hero != nullptr && hero->character) Arm(*hero->character);
        for (const auto& head : level->Phases()) {
            // Sub-waves are linked through nextRPGPhase, so the second fight is one head with one
            // more phase behind it. For a runner the cast gives null and the inner loop is
            // skipped.
            for (auto* wave = dynamic_cast<RPGPhase*>(head.get()); wave != nullptr;
                 wave = wave->nextRPGPhase.get()) {
                for (const auto* list : {&wave->Enemies(), &wave->RangeEnemies()}) {
                    for (const auto& enemy : *list) {
                        // An entry can be empty, so each reference is tested before use.
                        if (enemy) Arm(*enemy);
                    }
                }
            }
        }
    }

    // Frames until the condition holds or the game-time limit passes.
    bool StepUntil(const std::function<bool()>& done, float limit = 60.0f) {
        // The limit is in game time, so a slow machine does not shorten it. The condition is
        // tested before the first step and once more at the end; it must therefore have no side
        // effects. Arming after every step gives newly made fighters their strike before the next
        // frame.
        const float until = engine::Time::time() + limit;
        while (!done() && engine::Time::time() < until) {
            world.Step();
            ArmFighters();
        }
        return done();
    }

    // A press and release at a screen point.
    void Tap(const engine::Vector2& at) {
        // Position, press and release each get a frame of their own, so the UI sees the pointer
        // arrive before it goes down and sees down and up as separate changes. These frames do not
        // arm fighters; the next StepUntil does.
        engine::Input::FeedMousePosition(at);
        world.Step();
        engine::Input::FeedMouseButton(0, true);
        world.Step();
        engine::Input::FeedMouseButton(0, false);
        world.Step();
    }
    // Aims at the transform's own position, so the pivot of the target must lie inside the area
    // that takes the tap.
    void TapOn(const engine::Component& target) {
        Tap(engine::RectTransformUtility::WorldToScreenPoint(nullptr, target.transform().position()));
    }

    // The runner's drag: pointer held, moved sideways for a few frames.
    void Drag() {
        engine::Input::FeedMousePosition({500.0f, 800.0f});
        engine::Input::FeedMouseButton(0, true);
        // The start at 500 is not stepped by itself: the first held frame already sees 510, and
        // the fourth sees 540. The release follows in a separate frame at that last position.
        for (int i = 1; i <= 4; ++i) {
            engine::Input::FeedMousePosition({500.0f + 10.0f * static_cast<float>(i), 800.0f});
            world.Step();
        }
        engine::Input::FeedMouseButton(0, false);
        world.Step();
    }

    // A missing manager or currency gives -1 instead of failing here. Missing both before and
    // after, it would give a difference of 0, which the reward checks then reject.
    static float Balance() {
        const CurrencyManager* currencies = CurrencyManager::Instance();
        const CurrencySO* coins =
            currencies != nullptr ? currencies->GetCurrencySO(CurrencyType::Standard) : nullptr;
        return coins != nullptr ? coins->value() : -1.0f;
    }
    // Asks for an alpha of exactly 1, so a screen that is still fading in does not count as shown
    // yet.
    static bool Shown(const Corvane::CanvasGroupVisibility* screen) {
        return screen != nullptr && screen->canvasGroup() && screen->canvasGroup()->alpha() == 1.0f;
    }

    // Errors are compared with the count taken after the boot, while exceptions have no such
    // allowance: a single one since the world was made fails the test.
    void ExpectNoNewErrors() {
        const auto errors = world.log().Texts(engine::LogLevel::Error);
        EXPECT_EQ(errors.size(), errorsAtStart) << (errors.empty() ? std::string() : errors.back());
        EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty())
            << world.log().Texts(engine::LogLevel::Exception)[0];
    }

    // Declared first and so destroyed last, after the members that refer to things living in it.
    // The storage pointer below is borrowed from the asset database.
    engine::testing::World world;
    ZR_ChapterStorage* storage = nullptr;
    float coinsAtStart = 0.0f;
    std::size_t errorsAtStart = 0;
};

TEST_F(LevelPlaythrough, ARunAndAPerkLaterTheLevelIsWon) {
    // The flag must be clear at the outset, or finding it set after the win would prove nothing.
    ASSERT_FALSE(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1));
    ASSERT_NO_FATAL_FAILURE(Play({.maxHealth = 1000.0f, .attackDamage = 20.0f}));
    ASSERT_TRUE(StepUntil([this] { return Level() != nullptr && Level()->CurrentPhaseIndex() == 0; }));
    ASSERT_EQ(Level()->PhaseCount(), 3);

    // The first fight, then the runner: its controls unlock once the hero stands at the start.
    ASSERT_TRUE(StepUntil([this] { return dynamic_cast<SurferPhase*>(Current()) != nullptr; }));
    // Fetched only now, when the wait above has shown that the level and its current phase exist.
    SurferCharacterController* runner = Level()->Player()->surferCharacterController.get();
    ASSERT_TRUE(StepUntil([runner] { return !runner->isLockControl; }));
    Drag();
    ASSERT_TRUE(StepUntil([this] { return Level()->CurrentPhaseIndex() == 2; }, 30.0f)) << "the run ends";

    // The shop of the second fight: a tap on a card once it can be tapped.
    PerkUI& shop = *engine::FindObjectsOfType<PerkUI>(true)[0];
    PerkCardUI& card = *shop.perkCards.at(0);
    ASSERT_TRUE(StepUntil([&card] { return card.canvasGroup && card.canvasGroup->interactable(); }));
    // Counted before the tap, so the check asks for one more copy of the perk and does not depend
    // on how many the hero already had.
    const int32_t bought = PerkSystem::Instance()->GetStackCount(card.perk());
    TapOn(card);
    EXPECT_EQ(PerkSystem::Instance()->GetStackCount(card.perk()), bought + 1) << "the tap bought the perk";

    const WinScreen& win = *engine::FindObjectsOfType<WinScreen>(true)[0];
    ASSERT_TRUE(StepUntil([&win] { return Shown(win.visibility.get()); })) << "the level is won";
    // The reward is checked in two places, the amount paid in and the text on the screen, so a
    // mismatch between them shows up.
    EXPECT_FLOAT_EQ(Balance() - coinsAtStart, 80.0f);
    EXPECT_EQ(win.rewardCoinsText->text(), "x80");
    // The uncapped index moves past the last chapter: the storage holds only index 0, and 1 means
    // there is none left to play.
    EXPECT_EQ(storage->GetCurrentChapterUncapped(), 1) << "the one-level chapter is done";
    EXPECT_TRUE(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1));
    EXPECT_FALSE(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2));
    // Called before the tap, so errors logged while the main scene loads are not counted.
    ExpectNoNewErrors();

    TapOn(*win.tapScreenBtn);
    ASSERT_TRUE(
        StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "MainScene"; }, 10.0f));
}

// The hero's 5 health equals the enemy's attack damage, while the hero's 1 damage is a tenth of
// the enemy's 10 health.
TEST_F(LevelPlaythrough, AWeakHeroFallsInTheFirstFightAndTheLevelIsLost) {
    ASSERT_NO_FATAL_FAILURE(Play({.maxHealth = 5.0f, .attackDamage = 1.0f}));
    const LoseScreen& lose = *engine::FindObjectsOfType<LoseScreen>(true)[0];
    ASSERT_TRUE(StepUntil([&lose] { return Shown(lose.visibility.get()); })) << "the level is lost";
    EXPECT_EQ(Level()->CurrentPhaseIndex(), 0) << "lost in the first fight";
    // The 2 matches the number of fights in the level, not its three phases or three sub-waves.
    EXPECT_EQ(lose.waveAmountTxt->text(), "1/2");
    EXPECT_FLOAT_EQ(Balance() - coinsAtStart, 64.0f);
    EXPECT_EQ(lose.rewardCoinsText->text(), "x64");
    EXPECT_EQ(storage->GetCurrentChapterUncapped(), 0) << "a loss leaves the progress alone";
    EXPECT_FALSE(FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1));
    ExpectNoNewErrors();

    // Before the first win the tap replays the level scene.
    const engine::Ref<LoseScreen> shown(const_cast<LoseScreen*>(&lose));
    // The Ref taken above turns false once its object is destroyed, whereas the plain reference
    // would dangle. After this tap only the Ref may be used.
    TapOn(*lose.tapScreenBtn);
    // A fixed time and not a StepUntil on the scene name, as the name is "Gameplay" both before
    // and after. It is the lost LoseScreen that shows the scene was really loaded anew.
    world.StepSeconds(3.0);
    EXPECT_FALSE(shown) << "the scene was left";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Gameplay");
}

} // namespace
