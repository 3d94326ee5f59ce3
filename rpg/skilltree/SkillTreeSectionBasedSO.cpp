/*
 * Stores a skill tree as an ordered list of sections and presents it as one flat run of nodes, the
 * same run it uses to stamp the tree's ad placement on its nodes when the asset is enabled.
 */
#include "rpg/skilltree/SkillTreeSectionBasedSO.h"

#include "engine/assets/TypeBuilder.h"
#include "items/requirements/Requirement.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"

namespace Corvane::RPG {

bool SkillTreeSectionBasedSO::Section::IsUnlocked() const {
    return !UnlockRequirement || UnlockRequirement->IsMeetRequirement();
}

std::string SkillTreeSectionBasedSO::Section::Id() const {
    // A null first node gives the same empty id as an empty list, even when later nodes are set.
    if (NodeSOs.empty() || !NodeSOs.front()) {
        return {};
    }
    return NodeSOs.front()->guid();
}

Generator<SkillTreeNodeSO*> SkillTreeSectionBasedSO::GetAllNodes() const {
    for (std::size_t s = 0; s < _sections.size(); ++s) {
        for (std::size_t n = 0; n < _sections[s].NodeSOs.size(); ++n) {
            // Empty slots come out as null, so callers test each node, as OnEnable does.
            co_yield _sections[s].NodeSOs[n].get();
        }
    }
}

void SkillTreeSectionBasedSO::OnEnable() {
    for (SkillTreeNodeSO* node : GetAllNodes()) {
        if (node != nullptr) {
            node->RVLocation(_rvLocation);
        }
    }
}

void SkillTreeSectionBasedSO::Section::Reflect(engine::TypeBuilder<Section>& t) {
    t.Field("UnlockRequirement", &Section::UnlockRequirement).Public();
    t.Field("NodeSOs", &Section::NodeSOs).Public();
}

void SkillTreeSectionBasedSO::Reflect(engine::TypeBuilder<SkillTreeSectionBasedSO>& t) {
    t.Base<SkillTreeSO>();
    t.Field("_rvLocation", &SkillTreeSectionBasedSO::_rvLocation).Private();
    t.Field("_sections", &SkillTreeSectionBasedSO::_sections).Private();
}

} // namespace Corvane::RPG
