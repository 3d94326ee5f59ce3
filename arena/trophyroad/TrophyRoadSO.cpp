/*
 * Keeps the road's progress: which milestones are unlocked, which are claimed, and how far the
 * medals reach between two arenas. Load rebuilds the run-time flags, taking unlocked from the
 * highest medals and claimed from the saved record, and subscribes a handler that writes later
 * claims back to that record. Record entries are matched to milestones purely by position, in
 * section order and skipping null ones. Load has to run before claims, or they are not recorded
 * and currency cards get no location from the road.
 */
#include "arena/trophyroad/TrophyRoadSO.h"

#include "arena/PvPArenaSO.h"
#include "arena/PvPArenaVariable.h"
#include "core/events/GameEventHandler.h"
#include "core/persistence/HighestAchievedPPrefFloatTracker.h"
#include "core/persistence/PPrefFloatVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "gacha/GachaCardGenerator.h"
#include "gacha/GachaCard_Currency.h"
#include "gacha/UnpackEventCode.h"
#include "items/ItemSOExtensions.h"
#include "items/ShopProductSO.h"
#include "items/requirements/Requirement_Currency.h"

#include <algorithm>

namespace Corvane::PvP::TrophyRoad {

namespace {

// Hands the road's location and item id to currency cards without keeping the road alive: once the
// road is gone a grant reports no location.
class RoadLocationProvider : public IResourceLocationProvider {
public:
    explicit RoadLocationProvider(TrophyRoadSO& road) : m_Road(road) {}
    std::string GetItemId() const override { return m_Road ? m_Road->GetItemId() : std::string(); }
    ResourceLocation GetLocation() const override {
        return m_Road ? m_Road->GetLocation() : ResourceLocation::None;
    }

private:
    engine::Ref<TrophyRoadSO> m_Road;
};

} // namespace

void TrophyRoadSavedData::MilestoneState::Reflect(engine::TypeBuilder<MilestoneState>& t) {
    t.Field("claimed", &MilestoneState::claimed);
}

// The list carries no milestone identity, just order. With sections of 2 and 3 milestones, the
// first one of the second section is entry 2; placing a new milestone before it would shift the
// saved claims by one, while adding at the end of the road is harmless to them.
void TrophyRoadSavedData::Reflect(engine::TypeBuilder<TrophyRoadSavedData>& t) {
    t.Base<SavedData>();
    t.Field("milestoneStates", &TrophyRoadSavedData::milestoneStates);
}

// --- Milestone ---------------------------------------------------------------------------------

void TrophyRoadSO::Milestone::Unlocked(bool value) {
    // The flag is set before the event, so handlers see the new state. Setting false raises no
    // event.
    unlocked = value;
    if (value) OnUnlocked.Invoke();
}

void TrophyRoadSO::Milestone::Claimed(bool value) {
    // Raises the event on each true, even if the milestone was already claimed; TryClaimCards is
    // what prevents a second claim.
    claimed = value;
    if (value) OnClaimed.Invoke();
}

bool TrophyRoadSO::Milestone::IsUnlockable(float currentAmount) const {
    if (claimed || unlocked) return false;
    return currentAmount >= requiredAmount;
}

// Returns true just when this call unlocks the milestone, so one that was already unlocked gives
// false. The limit is inclusive: with 100 required, 100 unlocks and 99 does not. Without notify
// the flag changes silently.
bool TrophyRoadSO::Milestone::TryUnlock(float currentAmount, bool notify) {
    if (claimed || unlocked) return false;
    unlocked = currentAmount >= requiredAmount;
    if (unlocked && notify) OnUnlocked.Invoke();
    return unlocked;
}

// Each call asks the generator for cards again, so a caller that shows them before the claim
// should keep the result and pass it to TryClaimCards. No reward or no generator gives nullopt,
// which that method refuses.
std::optional<TrophyRoadSO::Cards> TrophyRoadSO::Milestone::GetCards() const {
    if (!reward) return std::nullopt;
    auto* generator = GachaSystem::Core::GachaCardGenerator::Instance();
    if (generator == nullptr) return std::nullopt;
    return generator->Generate(*reward);
}

bool TrophyRoadSO::Milestone::TryClaimCards(const std::optional<Cards>& cards) {
    if (!unlocked || claimed) return false;
    // A claim that hands out nothing would use the reward up for good.
    if (!cards || cards->empty()) return false;
    // The provider has to be on the currency cards before the unpack event below goes out, so that
    // a grant made from it can name the road as its source.
    for (const auto& card : *cards) {
        if (auto* currency = dynamic_cast<GachaSystem::Core::GachaCard_Currency*>(card.get()))
            currency->ResourceLocationProvider(ResourceLocationProvider);
    }
    Tessarine::Events::GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart,
                                                {engine::Boxed(*cards), engine::Boxed(), engine::Boxed()});
    // Comes after the unpack event, so the handlers that update the saved record and the reward's
    // look run once the cards have been sent out.
    Claimed(true);
    return true;
}

bool TrophyRoadSO::Milestone::TryClaim() {
    return TryClaimCards(GetCards());
}

// The unlocked and claimed flags are not registered here, because Load works them out anew.
void TrophyRoadSO::Milestone::Reflect(engine::TypeBuilder<Milestone>& t) {
    t.Field("requiredAmount", &Milestone::requiredAmount);
    t.Field("reward", &Milestone::reward);
}

// --- ArenaSection ------------------------------------------------------------------------------

bool TrophyRoadSO::ArenaSection::IsUnlocked() const {
    return arenaSO && ItemSOExtensions::IsUnlocked(*arenaSO);
}

// The first medal requirement counts. With a requirement in another currency of 500, then medals
// of 300 and 400, the result is 300. An arena without one starts at 0.
float TrophyRoadSO::ArenaSection::GetRequiredMedals() const {
    if (!arenaSO) return 0.0f;
    const auto leaves = ItemSOExtensions::GetUnlockRequirements(*arenaSO);
    if (!leaves) return 0.0f;
    for (const auto& leaf : *leaves) {
        const auto* currency = dynamic_cast<const Requirement_Currency*>(leaf.get());
        if (currency != nullptr && currency->currencyType() == CurrencyType::Medal)
            return currency->requiredAmountOfCurrency();
    }
    return 0.0f;
}

void TrophyRoadSO::ArenaSection::Reflect(engine::TypeBuilder<ArenaSection>& t) {
    t.Field("arenaSO", &ArenaSection::arenaSO);
    t.Field("milestones", &ArenaSection::milestones);
}

// --- TrophyRoadSO ------------------------------------------------------------------------------

engine::Ref<PvPArenaVariable> TrophyRoadSO::CurrentChosenArena() const {
    return currentChosenArenaVariable;
}

float TrophyRoadSO::CurrentMedals() const {
    return currentMedals ? currentMedals->value() : 0.0f;
}

float TrophyRoadSO::HighestAchievedMedals() const {
    return highestAchievedMedals ? highestAchievedMedals->value() : 0.0f;
}

void TrophyRoadSO::Load() {
    // The base load comes first because m_Data is read right after it and then used without a null
    // check.
    SavedDataSO<TrophyRoadSavedData>::Load();
    if (!m_Provider) m_Provider = std::make_shared<RoadLocationProvider>(*this);
    // The handlers added below share ownership of this record, so it stays valid as long as they
    // are subscribed.
    const std::shared_ptr<TrophyRoadSavedData> record = m_Data;
    const float highest = HighestAchievedMedals();
    std::size_t index = 0;
    for (const auto& section : arenaSections) {
        if (!section) continue;
        for (const auto& milestone : section->milestones) {
            if (!milestone) continue;
            milestone->unlocked = false;
            // Set directly, so no OnUnlocked goes out. Milestones already reached at load time
            // therefore count as unlocked, and ExistsUnlockable reports just those reached
            // afterwards.
            if (!milestone->claimed) milestone->unlocked = highest >= milestone->requiredAmount;
            // A road lengthened since the save: the new milestones start unclaimed in the record.
            if (index >= record->milestoneStates.size()) record->milestoneStates.resize(index + 1);
            // Subscribers that are already attached hear OnClaimed here for a milestone restored
            // as claimed. The handler for this record is added a few lines below, after the
            // restore.
            milestone->Claimed(record->milestoneStates[index].claimed);
            milestone->ResourceLocationProvider = m_Provider;
            // Entries are looked up by position when the handler runs: the record may have grown.
            milestone->OnClaimed.Add([record, index] { record->milestoneStates[index].claimed = true; });
            // Advances for non-null milestones alone, the same rule defaultData uses, so a fresh
            // record has exactly one entry for each index.
            ++index;
        }
    }
}

std::shared_ptr<TrophyRoadSavedData> TrophyRoadSO::defaultData() const {
    auto record = std::make_shared<TrophyRoadSavedData>();
    for (const auto& section : arenaSections) {
        if (!section) continue;
        for (const auto& milestone : section->milestones)
            if (milestone) record->milestoneStates.push_back({});
    }
    return record;
}

// Goes through the whole road without stopping at the first success, so several milestones passed
// in one match all unlock in this call. The result tells whether anything changed.
bool TrophyRoadSO::TryUnlockMilestones(bool notify) {
    const float highest = HighestAchievedMedals();
    bool any = false;
    for (const auto& section : arenaSections) {
        if (!section) continue;
        for (const auto& milestone : section->milestones)
            if (milestone && milestone->TryUnlock(highest, notify)) any = true;
    }
    return any;
}

// Applies the same test as TryUnlock but changes nothing, which makes it fit for a condition that
// may be evaluated repeatedly.
bool TrophyRoadSO::ExistsUnlockable() const {
    const float highest = HighestAchievedMedals();
    for (const auto& section : arenaSections) {
        if (!section) continue;
        for (const auto& milestone : section->milestones) {
            if (milestone && !milestone->claimed && !milestone->unlocked &&
                milestone->requiredAmount <= highest)
                return true;
        }
    }
    return false;
}

int TrophyRoadSO::GetClaimableCount() const {
    int count = 0;
    for (const auto& section : arenaSections) {
        if (!section) continue;
        // A milestone without a reward can be unlocked but yields no cards to claim, so counting
        // it would leave a number that no claim could bring down.
        for (const auto& milestone : section->milestones)
            if (milestone && milestone->reward && milestone->unlocked && !milestone->claimed) ++count;
    }
    return count;
}

float TrophyRoadSO::Progress(float m, float a, float b) {
    // Equal bounds would divide by zero. Otherwise, with bounds 100 and 300, 150 medals give 0.25,
    // while 50 is clamped to 0 and 400 to 1.
    if (a == b) return 0.0f;
    return std::clamp((m - a) / (b - a), 0.0f, 1.0f);
}

bool TrophyRoadSO::TryGetArenaProgressValues(const PvPArenaSO* arenaSO, float& currentValue,
                                             float& highestAchievedValue) const {
    // Cleared before any exit, so a caller that ignores a false result reads zeros.
    currentValue = 0.0f;
    highestAchievedValue = 0.0f;
    if (arenaSO == nullptr) return false;
    const auto found = std::find_if(arenaSections.begin(), arenaSections.end(),
                                    [arenaSO](const auto& s) { return s && s->arenaSO.get() == arenaSO; });
    // Progress is measured towards the next section's requirement, so the last section has no
    // range and gives false, like an arena that is not on the road.
    if (found == arenaSections.end() || found + 1 == arenaSections.end()) return false;
    const float a = (*found)->GetRequiredMedals();
    const float b = *(found + 1) ? (*(found + 1))->GetRequiredMedals() : 0.0f;
    currentValue = Progress(CurrentMedals(), a, b);
    highestAchievedValue = Progress(HighestAchievedMedals(), a, b);
    return true;
}

// Without the variable the arena passed on is null, which yields false and two zeros.
bool TrophyRoadSO::TryGetHighestArenaProgressValues(float& currentValue, float& highestAchievedValue) const {
    const engine::Ref<PvPArenaSO> highest =
        currentHighestArenaVariable ? currentHighestArenaVariable->value() : engine::Ref<PvPArenaSO>();
    return TryGetArenaProgressValues(highest.get(), currentValue, highestAchievedValue);
}

void TrophyRoadSO::TryUnlockingArenas() {
    for (const auto& section : arenaSections) {
        if (section && section->arenaSO)
            ItemSOExtensions::TryUnlockItem(*section->arenaSO, /*isNotify=*/true, /*isSetNew=*/true);
    }
    // Done after the unlock attempts and whatever their results, so each call replaces the chosen
    // arena with the highest one, even when nothing new was unlocked.
    if (currentChosenArenaVariable && currentHighestArenaVariable)
        currentChosenArenaVariable->value(currentHighestArenaVariable->value());
}

void TrophyRoadSO::Reflect(engine::TypeBuilder<TrophyRoadSO>& t) {
    t.Base<SavedDataSO<TrophyRoadSavedData>>();
    t.Field("currentChosenArenaVariable", &TrophyRoadSO::currentChosenArenaVariable).Private();
    t.Field("currentHighestArenaVariable", &TrophyRoadSO::currentHighestArenaVariable).Private();
    t.Field("currentMedals", &TrophyRoadSO::currentMedals).Private();
    t.Field("highestAchievedMedals", &TrophyRoadSO::highestAchievedMedals).Private();
    t.Field("arenaSections", &TrophyRoadSO::arenaSections).Private();
    t.Field("resourceLocation", &TrophyRoadSO::resourceLocation).Private();
    t.Field("resourceItemId", &TrophyRoadSO::resourceItemId).Private();
}

} // namespace Corvane::PvP::TrophyRoad
