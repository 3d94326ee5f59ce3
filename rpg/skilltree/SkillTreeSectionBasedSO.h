#pragma once
#include "engine/object/Ref.h"
#include "live/AdsLocation.h"
#include "rpg/skilltree/SkillTreeSO.h"

#include <memory>
#include <string>
#include <vector>

class Requirement;

namespace Corvane::RPG {

// A tree of sections, each a list of nodes from the bottom up, walked section by section. A section's
// own unlock requirement gates the screen only: it plays no part in the walk or the searches.
class SkillTreeSectionBasedSO : public SkillTreeSO {
public:
    class Section {
    public:
        std::shared_ptr<Requirement> UnlockRequirement;
        std::vector<engine::Ref<SkillTreeNodeSO>> NodeSOs;

        // True without a requirement.
        bool IsUnlocked() const;
        // The guid of the first node; empty for a section without nodes (a content error).
        std::string Id() const;

        static void Reflect(engine::TypeBuilder<Section>& t);
    };

    SkillTreeNodeSO* GetFirstClaimableNode() const override { return FindFirstClaimableNode(); }
    SkillTreeNodeSO* GetFirstNotClaimedNode() const override { return FindFirstNotClaimedNode(); }
    bool CheckAllNodesClaimed() const override { return AreAllNodesClaimed(); }
    Generator<SkillTreeNodeSO*> GetAllNodes() const override;

    const std::vector<Section>& Sections() const noexcept { return _sections; }
    void sections(std::vector<Section> value) { _sections = std::move(value); }
    AdsLocation rvLocation() const noexcept { return _rvLocation; }
    void rvLocation(AdsLocation value) noexcept { _rvLocation = value; }

    static void Reflect(engine::TypeBuilder<SkillTreeSectionBasedSO>& t);

protected:
    // Stamps the tree's rewarded-video placement on every node.
    void OnEnable() override;

private:
    AdsLocation _rvLocation = AdsLocation::None;
    std::vector<Section> _sections;
};

} // namespace Corvane::RPG
