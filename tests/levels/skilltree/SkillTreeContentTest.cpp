// The shipped skill tree: what it costs, what it grants and when its rows open.
#include "core/persistence/PPrefIntVariable.h"
#include "items/CurrencyManager.h"
#include "items/ItemSOExtensions.h"
#include "items/requirements/Requirement_Currency.h"
#include "items/requirements/Requirement_RewardedAd.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelController.h"
#include "levels/chapters/Requirement_PPrefIndex.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/characters/Character.h"
#include "levels/characters/Player.h"
#include "rpg/effects/CombatEffectListSO.h"
#include "rpg/skilltree/SkillTreeNodeRewardModule.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"
#include "rpg/skilltree/SkillTreeSectionBasedSO.h"
#include "tests/support/EffectTestSupport.h"
#include "tests/support/ShippedGameTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/player/SceneManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace Corvane::RPG;

class ShippedSkillTree : public shipped_game::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        if (HasFatalFailure()) return;
        tree = engine::AssetDatabase::Load<SkillTreeSectionBasedSO>("skilltree/SkillTree_Main");
        ASSERT_NE(tree, nullptr);
        storage = engine::AssetDatabase::Load<ZR_ChapterStorage>("levels/ChapterStorage");
        ASSERT_NE(storage, nullptr);
        ASSERT_TRUE(storage->currentChapterIndex);
    }
    void TearDown() override { EntitySO::ClearCache(); }

    static SkillTreeNodeSO& Node(const std::string& name) {
        auto* node = engine::AssetDatabase::Load<SkillTreeNodeSO>("skilltree/" + name);
        if (node == nullptr) throw std::runtime_error("no node " + name);
        return *node;
    }
    static std::vector<std::string> Won() {
        std::vector<std::string> names;
        for (const auto& effect :
             *engine::AssetDatabase::Load<CombatEffectListSO>("effects/PersistentEffects"))
            names.push_back(effect->name());
        return names;
    }
    static float Coins() {
        return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard)->value();
    }

    SkillTreeSectionBasedSO* tree = nullptr;
    ZR_ChapterStorage* storage = nullptr;
};

struct NodeCase {
    const char* node;
    int section;
    int coins; // 0: priced in videos
    const char* value;
};

// Walk order: the open row first, each row's nodes bottom up.
const NodeCase k_Nodes[] = {
    {.node = "Node_Attack_1", .section = 0, .coins = 20, .value = "+5 Dmg"},
    {.node = "Node_Health_1", .section = 0, .coins = 30, .value = "+20 HP"},
    {.node = "Node_Attack_2", .section = 0, .coins = 40, .value = "+10% Dmg"},
    {.node = "Node_Health_2", .section = 1, .coins = 100, .value = "+40 HP"},
    {.node = "Node_Attack_3", .section = 1, .coins = 150, .value = "+10 Dmg"},
    {.node = "Node_Health_3", .section = 1, .coins = 200, .value = "+10% HP"},
    {.node = "Node_Attack_4", .section = 2, .coins = 300, .value = "+20% Dmg"},
    {.node = "Node_Health_4", .section = 2, .coins = 0, .value = "+20% HP"},
};

// Every node has its price, its own lasting effect (a second node of one effect would grant nothing
// more) and a value of two words, the node showing the first and its popup both swapped.
TEST_F(ShippedSkillTree, EachNodeHasItsPriceItsOwnLastingEffectAndATwoWordValue) {
    const auto* all = engine::AssetDatabase::Load<CombatEffectListSO>("effects/AllPersistentEffects");
    ASSERT_NE(all, nullptr);
    std::vector<const SkillTreeNodeSO*> walk;
    for (const SkillTreeNodeSO* node : tree->GetAllNodes())
        walk.push_back(node);
    ASSERT_EQ(walk.size(), std::size(k_Nodes));
    std::set<const CombatEffectDataSO*> effects;
    for (size_t i = 0; i < walk.size(); ++i) {
        const NodeCase& c = k_Nodes[i];
        SCOPED_TRACE(c.node);
        SkillTreeNodeSO& node = Node(c.node);
        EXPECT_EQ(walk[i], &node);
        ASSERT_LT(static_cast<size_t>(c.section), tree->Sections().size());
        const auto& inSection = tree->Sections()[static_cast<size_t>(c.section)].NodeSOs;
        EXPECT_NE(std::find_if(inSection.begin(), inSection.end(),
                               [&](const auto& listed) { return listed.get() == &node; }),
                  inSection.end());
        ASSERT_NE(node.UnlockableModule(), nullptr);
        ASSERT_NE(node.RewardModule(), nullptr);
        const auto& price = node.UnlockableModule()->GetUnlockRequirementTree();
        if (c.coins > 0) {
            const auto currency = std::dynamic_pointer_cast<Requirement_Currency>(price);
            ASSERT_NE(currency, nullptr);
            EXPECT_EQ(currency->currencyType(), CurrencyType::Standard);
            EXPECT_FLOAT_EQ(currency->requiredAmountOfCurrency(), static_cast<float>(c.coins));
        } else {
            const auto video = std::dynamic_pointer_cast<Requirement_RewardedAd>(price);
            ASSERT_NE(video, nullptr);
            EXPECT_EQ(video->itemSO().get(), &node) << "a video price counts its own node's videos";
        }
        CombatEffectDataSO* effect = node.RewardModule()->RewardEffect();
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effects.insert(effect).second) << "a second node of " << effect->name();
        EXPECT_TRUE(all->Contains(engine::Ref<CombatEffectDataSO>(effect))) << effect->name();
        EXPECT_EQ(node.ValueString(), c.value);
        EXPECT_FALSE(node.Name().empty());
        EXPECT_TRUE(ItemSOExtensions::GetThumbnailImage(node));
    }
}

// The first row is open from the start; each later row opens with the reached chapter, read from the
// chapter storage's own variable.
TEST_F(ShippedSkillTree, RowsOpenWithTheReachedChapter) {
    const auto& sections = tree->Sections();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].UnlockRequirement, nullptr);
    for (size_t i = 1; i < sections.size(); ++i) {
        const auto chapter = std::dynamic_pointer_cast<Requirement_PPrefIndex>(sections[i].UnlockRequirement);
        ASSERT_NE(chapter, nullptr) << "row " << i;
        EXPECT_EQ(chapter->pPrefIndex().get(), storage->currentChapterIndex.get()) << "row " << i;
        EXPECT_EQ(chapter->requiredAmountOfPPrefIndex(), static_cast<int>(i));
    }
    struct Case {
        int reached;
        bool open[3];
    };
    for (const Case& c : {Case{0, {true, false, false}}, Case{1, {true, true, false}},
                          Case{2, {true, true, true}}, Case{5, {true, true, true}}}) {
        storage->currentChapterIndex->value(c.reached);
        for (size_t i = 0; i < sections.size(); ++i)
            EXPECT_EQ(sections[i].IsUnlocked(), c.open[i]) << "chapter " << c.reached << ", row " << i;
    }
}

// The least two first levels can pay (a win and a loss: 80 + 64 coins) buys the three nodes of the open
// row in order, as the first-time skill tree forces them, and each claim wins its effect.
TEST_F(ShippedSkillTree, TheFirstTwoLevelsPayTheThreeForcedClaims) {
    CurrencyManager* manager = CurrencyManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->Acquire(CurrencyType::Standard, 80.0f + 64.0f - Coins(), ResourceLocation::None, "test");
    ASSERT_FLOAT_EQ(Coins(), 144.0f);
    std::vector<std::string> expected;
    for (const char* name : {"Node_Attack_1", "Node_Health_1", "Node_Attack_2"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(tree->GetFirstClaimableNode(), &Node(name));
        Node(name).Claim();
        EXPECT_TRUE(Node(name).IsClaimed());
        expected.push_back(Node(name).RewardModule()->RewardEffect()->name());
        EXPECT_EQ(Won(), expected);
    }
    EXPECT_FLOAT_EQ(Coins(), 144.0f - 90.0f);
    EXPECT_EQ(tree->GetFirstNotClaimedNode(), &Node("Node_Health_2"));
    EXPECT_EQ(tree->GetFirstClaimableNode(), nullptr) << "100 coins, 54 left";
}

// What the claims won is the hero's in the next level: the level's applier puts the lasting effects on
// the hero before the hero's stats are taken as its own.
TEST_F(ShippedSkillTree, TheClaimedEffectsReachTheHeroOfTheNextLevel) {
    CurrencyManager::Instance()->Acquire(CurrencyType::Standard, 90.0f, ResourceLocation::None, "test");
    for (const char* name : {"Node_Attack_1", "Node_Health_1", "Node_Attack_2"})
        Node(name).Claim();
    ASSERT_EQ(Won().size(), 3u);

    engine::SceneManager::LoadScene("Gameplay");
    world.StepSeconds(1.0);
    const GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->LevelController(), nullptr);
    const Player* hero = game->LevelController()->Player();
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->character);
    // The hero's own 150 health and 20 damage, +20 health, +5 damage, then +10 % damage.
    EXPECT_FLOAT_EQ(hero->character->GetMaxHealth(), 170.0f);
    EXPECT_FLOAT_EQ(hero->character->GetStatValue(StatType::AttackDamage, 0.0f), 27.5f);
    EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
        << world.log().Texts(engine::LogLevel::Error).front();
}

} // namespace
