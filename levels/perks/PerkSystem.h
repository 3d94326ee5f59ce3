#pragma once
#include "core/runtime/Singleton.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "levels/perks/PerkSO.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
} // namespace engine
namespace Corvane::RPG {
class CombatEffect;
} // namespace Corvane::RPG

class Character;

// The in-level perk shop: rolls the perks a shop offers by the Tile balance, prices them by how often
// each was bought in this level, puts a bought perk's effect on the hero and keeps the temporary ones
// until the next runner phase. Stacks and temporary effects live in memory for one level only.
class PerkSystem : public Singleton<PerkSystem> {
public:
    class PerkRandomStretagy {
    public:
        std::shared_ptr<IPerkFilter> filter;
        // At most this many perks.
        int32_t perkNum = 0;

        static void Reflect(engine::TypeBuilder<PerkRandomStretagy>& t);
    };

    class PerkRandomSet {
    public:
        std::vector<PerkRandomStretagy> randomStretagies;

        static void Reflect(engine::TypeBuilder<PerkRandomSet>& t);
    };

    // Used while the Tile balance lies in [minCurrency, maxCurrency].
    class PerkRandomTier {
    public:
        int32_t minCurrency = 0;
        int32_t maxCurrency = 0;
        std::vector<PerkRandomSet> randomSets;

        static void Reflect(engine::TypeBuilder<PerkRandomTier>& t);
    };

    using BoughtEvent = engine::Event<BuyPerkData>;

    std::vector<engine::Ref<PerkSO>> perks;
    std::vector<PerkRandomTier> _perkRandomTiers;
    BoughtEvent OnPerkBought = BoughtEvent::WithEmptyHandler();

    // Purchases of the perk in this level.
    int32_t GetStackCount(const PerkSO* perk) const;
    // Every perk bought in this level, in the order of its first purchase.
    const std::vector<PerkSO*>& BoughtPerks() const noexcept { return boughtOrder; }
    // priceByStack at min(count - 1, stacks): the last price repeats; 0 without prices.
    float GetPrice(const PerkSO* perk) const;
    // Draws (engine::Random) in this order: the shuffle of the candidates, the set, the replaced card.
    // The first tier holding the balance (else the last); per strategy of a uniformly drawn set the
    // first perkNum shuffled candidates its filter accepts, prioritized perks left out and nothing
    // de-duplicated; then the first prioritized perk whose filters all pass replaces a drawn card
    // unless offered already (with no card at all it is offered alone). Without a tier or a set the
    // roll is empty and says so (error log).
    std::vector<PerkSO*> RollPerks() const;
    // Unless skipped, a balance below the price (or a spend the currency refuses) does nothing at all;
    // else the price is spent. The effect (By_System, owner -1) goes on the hero, a temporary one is
    // remembered, the stack grows and OnPerkBought is raised.
    void BuyPerk(PerkSO* perk, bool isSkipCurrencyCheck);
    // Takes the remembered temporary effects off the hero; one no longer attached is the effect
    // manager's error and the rest still go.
    void ClearAllTempEffect();

    const std::vector<std::shared_ptr<Corvane::RPG::CombatEffect>>& tempEffects() const noexcept {
        return _tempEffects;
    }

    // The balance of a currency (0 without a currency manager or that currency).
    static float Balance(CurrencyType type);
    // The running level's hero body, or none.
    static Character* Hero();

    static void Reflect(engine::TypeBuilder<PerkSystem>& t);

private:
    std::unordered_map<const PerkSO*, int32_t> pickedPerks;
    std::vector<PerkSO*> boughtOrder;
    std::vector<std::shared_ptr<Corvane::RPG::CombatEffect>> _tempEffects;
};
