#pragma once
#include "engine/object/Ref.h"
#include "live/AdsLocation.h"
#include "rpg/skilltree/SkillTreeSO.h"

#include <memory>
#include <vector>

namespace Corvane::RPG {

// A tree of branches walked breadth first: every root, then the children of the first root, then
// those of the second, level by level.
class SkillTreeBranchBasedSO : public SkillTreeSO {
public:
    class NodeReference {
    public:
        SkillTreeNodeSO* NodeSO() const { return _nodeSO.get(); }
        void NodeSO(engine::Ref<SkillTreeNodeSO> node);
        std::vector<std::shared_ptr<NodeReference>>& Children() noexcept { return _children; }
        const std::vector<std::shared_ptr<NodeReference>>& Children() const noexcept { return _children; }

        static void Reflect(engine::TypeBuilder<NodeReference>& t);

    private:
        engine::Ref<SkillTreeNodeSO> _nodeSO;
        std::vector<std::shared_ptr<NodeReference>> _children;
    };

    SkillTreeNodeSO* GetFirstClaimableNode() const override { return FindFirstClaimableNode(); }
    SkillTreeNodeSO* GetFirstNotClaimedNode() const override { return FindFirstNotClaimedNode(); }
    bool CheckAllNodesClaimed() const override { return AreAllNodesClaimed(); }
    // Null references are skipped; a reference without a node yields null.
    Generator<SkillTreeNodeSO*> GetAllNodes() const override;

    std::vector<std::shared_ptr<NodeReference>>& roots() noexcept { return _roots; }
    AdsLocation rvLocation() const noexcept { return _rvLocation; }
    void rvLocation(AdsLocation value) noexcept { _rvLocation = value; }

    static void Reflect(engine::TypeBuilder<SkillTreeBranchBasedSO>& t);

protected:
    // Stamps the tree's rewarded-video placement on every node.
    void OnEnable() override;

private:
    AdsLocation _rvLocation = AdsLocation::None;
    std::vector<std::shared_ptr<NodeReference>> _roots;
};

} // namespace Corvane::RPG
