#pragma once
#include "core/persistence/SavedData.h"
#include "core/persistence/SavedDataSO.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "items/IResourceLocationProvider.h"
#include "items/ResourceLocation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PPrefFloatVariable;
class HighestAchievedPPrefFloatTracker;
class ShopProductSO;
namespace GachaSystem::Core {
class GachaCard;
}

namespace Corvane::PvP {
class PvPArenaSO;
class PvPArenaVariable;
class CurrentHighestArenaVariable;
} // namespace Corvane::PvP

namespace Corvane::PvP::TrophyRoad {

// The saved part of the road: one claimed flag per milestone, the first section's milestones in
// order, then the second's, and so on. Entries follow milestones by position only, so content may
// only ever append milestones at the end of the road.
class TrophyRoadSavedData : public SavedData {
public:
    struct MilestoneState {
        bool claimed = false;

        static void Reflect(engine::TypeBuilder<MilestoneState>& t);
    };

    std::vector<MilestoneState> milestoneStates;

    static void Reflect(engine::TypeBuilder<TrophyRoadSavedData>& t);
};

// The medal reward track: one section per arena, bottom to top, each a run of milestones. A milestone
// unlocks once the highest medal count ever held reaches its requirement and can then be claimed once:
// its reward turns into cards handed to the pack-opening sequence over the bus.
class TrophyRoadSO : public SavedDataSO<TrophyRoadSavedData>, public IResourceLocationProvider {
public:
    using Cards = std::vector<engine::Ref<GachaSystem::Core::GachaCard>>;

    class Milestone {
    public:
        // Raised when the milestone unlocks with notification, and when it is marked claimed.
        engine::Event<> OnUnlocked = engine::Event<>::WithEmptyHandler();
        engine::Event<> OnClaimed = engine::Event<>::WithEmptyHandler();

        bool unlocked = false; // run time
        bool claimed = false;  // run time, restored from the save file
        float requiredAmount = 0.0f;
        engine::Ref<ShopProductSO> reward;
        // Where currency cards of the reward report their grant; the road, once loaded.
        std::shared_ptr<IResourceLocationProvider> ResourceLocationProvider;

        bool Unlocked() const noexcept { return unlocked; }
        // Stores the value and raises OnUnlocked when it is true.
        void Unlocked(bool value);
        bool Claimed() const noexcept { return claimed; }
        // Stores the value and raises OnClaimed when it is true.
        void Claimed(bool value);

        bool IsUnlockable(float currentAmount) const;
        // False, changing nothing, once claimed or unlocked; else unlocks when the amount reaches the
        // requirement (raising OnUnlocked only with notify) and tells whether it did.
        bool TryUnlock(float currentAmount, bool notify);
        // No list without a reward; else what the card generator makes of the reward.
        std::optional<Cards> GetCards() const;
        // Claims an unlocked, unclaimed milestone: currency cards report to the road, the cards go to
        // the pack opening ([cards, none, none] on the bus, delivered before this returns), then the
        // milestone is marked claimed. Without cards (none or an empty list) nothing happens: false.
        bool TryClaimCards(const std::optional<Cards>& cards);
        bool TryClaim();

        static void Reflect(engine::TypeBuilder<Milestone>& t);
    };

    class ArenaSection {
    public:
        engine::Ref<PvPArenaSO> arenaSO;
        std::vector<std::shared_ptr<Milestone>> milestones;

        int MilestonesCount() const noexcept { return static_cast<int>(milestones.size()); }
        // The arena's unlock state (true without an unlock module); false without an arena.
        bool IsUnlocked() const;
        // The first Medal currency requirement among the arena's unlock leaves; 0 without one.
        float GetRequiredMedals() const;

        static void Reflect(engine::TypeBuilder<ArenaSection>& t);
    };

    engine::Ref<PvPArenaVariable> CurrentChosenArena() const;
    const std::vector<std::shared_ptr<ArenaSection>>& ArenaSections() const noexcept { return arenaSections; }
    float CurrentMedals() const;
    float HighestAchievedMedals() const;

    // Loads the record and restores the milestones: unlocked from the highest-achieved medals (no
    // event), claimed from the record by position (raising OnClaimed). A record shorter than the road
    // gets unclaimed entries appended for the missing milestones.
    void Load() override;
    std::shared_ptr<TrophyRoadSavedData> defaultData() const override;

    // Tries every milestone in road order, never stopping early; true when any unlocked.
    bool TryUnlockMilestones(bool notify);
    // A milestone neither claimed nor unlocked that the highest-achieved medals reach.
    bool ExistsUnlockable() const;
    // Milestones with a reward that are unlocked and not claimed.
    int GetClaimableCount() const;
    // Progress in [0, 1] of the current and highest-achieved medals from the arena's section to the
    // next one; false (both 0) for an arena without a section or on the last section.
    bool TryGetArenaProgressValues(const PvPArenaSO* arenaSO, float& currentValue,
                                   float& highestAchievedValue) const;
    bool TryGetHighestArenaProgressValues(float& currentValue, float& highestAchievedValue) const;
    float GetArenaRequiredAmount(const ArenaSection& section) const { return section.GetRequiredMedals(); }
    // Unlocks (without paying) every arena whose requirements are met, then chooses the highest.
    void TryUnlockingArenas();

    std::string GetItemId() const override { return resourceItemId; }
    ResourceLocation GetLocation() const override { return resourceLocation; }

    // The progress of m from a to b, clamped to [0, 1]; 0 when the ends are equal.
    static float Progress(float m, float a, float b);

    static void Reflect(engine::TypeBuilder<TrophyRoadSO>& t);

private:
    engine::Ref<PvPArenaVariable> currentChosenArenaVariable;
    engine::Ref<CurrentHighestArenaVariable> currentHighestArenaVariable;
    engine::Ref<PPrefFloatVariable> currentMedals;
    engine::Ref<HighestAchievedPPrefFloatTracker> highestAchievedMedals;
    std::vector<std::shared_ptr<ArenaSection>> arenaSections;
    ResourceLocation resourceLocation = ResourceLocation::None;
    std::string resourceItemId;
    std::shared_ptr<IResourceLocationProvider> m_Provider; // run time: forwards to this road
};

} // namespace Corvane::PvP::TrophyRoad
