/*
 * Loads the shipped skill tree through the asset database and checks its data and its first two
 * claims. Both tests start from the tree that SetUp finds, fetch nodes by asset name and read the
 * effects won back from the shipped PersistentEffects list. The claiming test is one chain of
 * steps: the second node is offered after the first is claimed and one video is counted for it.
 */
#include "tests/support/EffectTestSupport.h"

#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "game/GameTypes.h"
#include "items/CurrencyManager.h"
#include "items/ItemSOExtensions.h"
#include "items/requirements/Requirement_Currency.h"
#include "items/requirements/Requirement_RewardedAd.h"
#include "rpg/effects/CombatEffectListSO.h"
#include "rpg/effects/PersistentCombatEffectsSO.h"
#include "rpg/skilltree/SkillTreeNodeRewardModule.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"
#include "rpg/skilltree/SkillTreeSectionBasedSO.h"
#include "tests/support/ShippedGameTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using namespace Corvane::RPG;

class ShippedSkillTree : public shipped_game::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the load below would still run on a half-prepared game.
        if (HasFatalFailure()) return;
        tree = engine::AssetDatabase::Load<SkillTreeSectionBasedSO>("skilltree/SkillTree_Main");
        ASSERT_NE(tree, nullptr);
    }
    void TearDown() override { EntitySO::ClearCache(); }

    // ASSERT macros need a void function, so a missing node is reported by an exception, which
    // gtest turns into a failure of the running test.
    static SkillTreeNodeSO& Node(const std::string& name) {
        auto* node = engine::AssetDatabase::Load<SkillTreeNodeSO>("skilltree/" + name);
        if (node == nullptr) throw std::runtime_error("no node " + name);
        return *node;
    }
    std::vector<std::string> Won() const {
        std::vector<std::string> names;
        for (const auto& effect :
             *engine::AssetDatabase::Load<CombatEffectListSO>("effects/PersistentEffects"))
            names.push_back(effect->name());
        return names;
    }

    SkillTreeSectionBasedSO* tree = nullptr;
};

TEST_F(ShippedSkillTree, ThreeSectionsOfNodesPricedInCoinsAndVideosGrantLastingEffects) {
    ASSERT_EQ(tree->Sections().size(), 3u);
    // Three sections that yield three entries in this set prove that no two sections share an id.
    std::set<std::string> ids;
    int byCurrency = 0;
    int byVideo = 0;
    for (const auto& section : tree->Sections()) {
        EXPECT_FALSE(section.NodeSOs.empty());
        ids.insert(section.Id());
        for (const auto& node : section.NodeSOs) {
            ASSERT_TRUE(node);
            ASSERT_NE(node->UnlockableModule(), nullptr) << node->name();
            ASSERT_NE(node->RewardModule(), nullptr) << node->name();
            EXPECT_NE(node->RewardModule()->RewardEffect(), nullptr) << node->name();
            EXPECT_TRUE(ItemSOExtensions::GetThumbnailImage(*node)) << node->name();
            EXPECT_FALSE(node->Name().empty()) << node->name();
            const auto& root = node->UnlockableModule()->GetUnlockRequirementTree();
            // The cast result adds 1 or 0. A node with another kind of root requirement adds to
            // neither counter, so the two need not sum to the node count.
            byCurrency += std::dynamic_pointer_cast<Requirement_Currency>(root) != nullptr;
            if (const auto video = std::dynamic_pointer_cast<Requirement_RewardedAd>(root)) {
                ++byVideo;
                EXPECT_EQ(video->itemSO().get(), node.get()) << "a video price counts its own node's videos";
            }
        }
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_GE(byCurrency, 3);
    EXPECT_GE(byVideo, 1);
    EXPECT_TRUE(tree->Sections()[0].IsUnlocked());
    EXPECT_FALSE(tree->Sections()[1].IsUnlocked());
}

TEST_F(ShippedSkillTree, ClaimingTheFirstNodesWinsTheirEffects) {
    CurrencyManager* manager = CurrencyManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The balance must be exactly 0 after the claim, so from an empty start this grant ties the
    // test to a shipped price of 100.
    manager->Acquire(CurrencyType::Standard, 100.0f, ResourceLocation::None, "test");
    ASSERT_EQ(tree->GetFirstClaimableNode(), &Node("Node_Attack_1"));
    ASSERT_TRUE(Node("Node_Attack_1").Claim());
    EXPECT_FLOAT_EQ(manager->GetCurrencySO(CurrencyType::Standard)->value(), 0.0f);
    EXPECT_EQ(Won(), (std::vector<std::string>{"Effect_AtkUp"}));

    EXPECT_EQ(tree->GetFirstNotClaimedNode(), &Node("Node_Regen_1"));
    // The search ends at the first unclaimed node, and that one is still unpaid, so the answer is
    // null.
    EXPECT_EQ(tree->GetFirstClaimableNode(), nullptr) << "no video watched yet";
    ItemSOExtensions::UpdateRVWatched(Node("Node_Regen_1"), 1);
    ASSERT_TRUE(Node("Node_Regen_1").Claim());
    EXPECT_EQ(Won(), (std::vector<std::string>{"Effect_AtkUp", "Effect_Regen"}));
}

} // namespace
