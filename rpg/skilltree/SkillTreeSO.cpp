/*
 * Walks a tree's nodes in the order GetAllNodes() yields them and stops at the first unclaimed
 * one; the claimable search and the all-claimed check both build on that walk.
 */
#include "rpg/skilltree/SkillTreeSO.h"

#include "engine/assets/TypeBuilder.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"

namespace Corvane::RPG {

SkillTreeNodeSO* SkillTreeSO::FindFirstNotClaimedNode() const {
    for (SkillTreeNodeSO* node : GetAllNodes()) {
        if (node != nullptr && !node->IsClaimed()) {
            return node;
        }
    }
    return nullptr;
}

SkillTreeNodeSO* SkillTreeSO::FindFirstClaimableNode() const {
    SkillTreeNodeSO* first = FindFirstNotClaimedNode();
    return first != nullptr && first->IsClaimable() ? first : nullptr;
}

bool SkillTreeSO::AreAllNodesClaimed() const {
    // Null entries are skipped by the search, so a tree that yields no nodes, or only nulls,
    // counts as fully claimed.
    return FindFirstNotClaimedNode() == nullptr;
}

void SkillTreeSO::Reflect(engine::TypeBuilder<SkillTreeSO>& t) {
    t.Base<engine::DataAsset>();
}

} // namespace Corvane::RPG
