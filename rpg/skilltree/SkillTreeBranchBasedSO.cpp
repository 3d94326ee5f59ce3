/*
 * Walks the branches of a skill tree as one lazy sequence of nodes, and uses that walk on enabling
 * to hand each node the tree's video placement.
 */
#include "rpg/skilltree/SkillTreeBranchBasedSO.h"

#include "engine/assets/TypeBuilder.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"

#include <deque>

namespace Corvane::RPG {

void SkillTreeBranchBasedSO::NodeReference::NodeSO(engine::Ref<SkillTreeNodeSO> node) {
    _nodeSO = std::move(node);
}

// With roots A and B, where A has children C and D and B has child E, the order is A, B, C, D, E.
// Nothing records visited references, so one shared by two parents is yielded twice, and the
// references must not form a cycle.
Generator<SkillTreeNodeSO*> SkillTreeBranchBasedSO::GetAllNodes() const {
    // Shared handles, so a list edited while the sequence runs cannot leave it holding a dead entry.
    std::deque<std::shared_ptr<NodeReference>> queue(_roots.begin(), _roots.end());
    while (!queue.empty()) {
        const std::shared_ptr<NodeReference> reference = std::move(queue.front());
        queue.pop_front();
        if (!reference) {
            continue;
        }
        co_yield reference->NodeSO();
        // Children are read after the caller resumes the sequence, so children it added to this
        // reference meanwhile are still walked.
        queue.insert(queue.end(), reference->Children().begin(), reference->Children().end());
    }
}

void SkillTreeBranchBasedSO::OnEnable() {
    for (SkillTreeNodeSO* node : GetAllNodes()) {
        if (node != nullptr) {
            node->RVLocation(_rvLocation);
        }
    }
}

void SkillTreeBranchBasedSO::NodeReference::Reflect(engine::TypeBuilder<NodeReference>& t) {
    t.Field("_nodeSO", &NodeReference::_nodeSO).Private();
    t.Field("_children", &NodeReference::_children).Private();
}

void SkillTreeBranchBasedSO::Reflect(engine::TypeBuilder<SkillTreeBranchBasedSO>& t) {
    t.Base<SkillTreeSO>();
    t.Field("_rvLocation", &SkillTreeBranchBasedSO::_rvLocation).Private();
    t.Field("_roots", &SkillTreeBranchBasedSO::_roots).Private();
}

} // namespace Corvane::RPG
