#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "rpg/stats/Generator.h"

namespace Corvane::RPG {

class SkillTreeNodeSO;

// A tree of skill nodes walked in a fixed order. The searches look only at the first node not yet
// claimed: a later node is never offered before it.
class SkillTreeSO : public engine::DataAsset {
public:
    virtual SkillTreeNodeSO* GetFirstClaimableNode() const = 0;
    virtual SkillTreeNodeSO* GetFirstNotClaimedNode() const = 0;
    virtual bool CheckAllNodesClaimed() const = 0;
    // A fresh single-pass sequence on every call.
    virtual Generator<SkillTreeNodeSO*> GetAllNodes() const = 0;

    static void Reflect(engine::TypeBuilder<SkillTreeSO>& t);

protected:
    void OnEnable() override {}
    // The shared searches over GetAllNodes().
    SkillTreeNodeSO* FindFirstClaimableNode() const;
    SkillTreeNodeSO* FindFirstNotClaimedNode() const;
    bool AreAllNodesClaimed() const;
};

} // namespace Corvane::RPG
