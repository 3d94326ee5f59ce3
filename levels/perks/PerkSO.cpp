/*
 * Decides whether a perk meets authored conditions, such as its price, its stacks, a currency
 * balance or the hero's health, and builds its description. The filters hold only their limits and
 * read the live state from PerkSystem at each call, so an answer can change after a purchase. A
 * perk combines its own filters to tell whether it is prioritized.
 */
#include "levels/perks/PerkSO.h"

#include "engine/assets/TypeBuilder.h"
#include "levels/characters/Character.h"
#include "levels/perks/PerkSystem.h"

#include <algorithm>

namespace {

// Without a PerkSystem the price is 0, so FreePerkFilter then accepts any perk and
// BuyablePerkFilter none.
float Price(const PerkSO& perk) {
    PerkSystem* system = PerkSystem::Instance();
    return system != nullptr ? system->GetPrice(&perk) : 0.0f;
}

int32_t Stacks(const PerkSO& perk) {
    PerkSystem* system = PerkSystem::Instance();
    return system != nullptr ? system->GetStackCount(&perk) : 0;
}

} // namespace

// The base has no fields to register; the concrete filters name it as their base.
void IPerkFilter::Reflect(engine::TypeBuilder<IPerkFilter>&) {}

bool FreePerkFilter::IsValid(const PerkSO& perk) const {
    return Price(perk) <= 0.0f;
}

void FreePerkFilter::Reflect(engine::TypeBuilder<FreePerkFilter>& t) {
    t.Base<IPerkFilter>();
}

// With a balance of 50 and a _minPrice of 20, prices 20 and 50 pass while 19 and 51 fail. A free
// perk fails even when _minPrice is 0.
bool BuyablePerkFilter::IsValid(const PerkSO& perk) const {
    const float price = Price(perk);
    return price > 0.0f && price <= PerkSystem::Balance(_currencyType) && price >= _minPrice;
}

void BuyablePerkFilter::Reflect(engine::TypeBuilder<BuyablePerkFilter>& t) {
    t.Base<IPerkFilter>();
    t.Field("_currencyType", &BuyablePerkFilter::_currencyType);
    t.Field("_minPrice", &BuyablePerkFilter::_minPrice);
}

bool PlayerCurrentHelthPerkFilter::IsValid(const PerkSO&) const {
    const Character* hero = PerkSystem::Hero();
    if (hero == nullptr) return false;
    const float health = hero->GetCurrentHealth();
    // The percent limits are compared with a fraction: 30 health out of 120 is 0.25, not 25.
    const float share = health / hero->GetMaxHealth();
    return _minHealth <= health && health <= _maxHealth && _minHealthPercent <= share &&
           share <= _maxHealthPercent;
}

void PlayerCurrentHelthPerkFilter::Reflect(engine::TypeBuilder<PlayerCurrentHelthPerkFilter>& t) {
    t.Base<IPerkFilter>();
    t.Field("_minHealth", &PlayerCurrentHelthPerkFilter::_minHealth);
    t.Field("_maxHealth", &PlayerCurrentHelthPerkFilter::_maxHealth);
    t.Field("_minHealthPercent", &PlayerCurrentHelthPerkFilter::_minHealthPercent);
    t.Field("_maxHealthPercent", &PlayerCurrentHelthPerkFilter::_maxHealthPercent);
}

// Looks only at the balance, so the answer is the same for every perk.
bool CurrencyPerkFilter::IsValid(const PerkSO&) const {
    const float balance = PerkSystem::Balance(_currencyType);
    return _min <= balance && balance <= _max;
}

void CurrencyPerkFilter::Reflect(engine::TypeBuilder<CurrencyPerkFilter>& t) {
    t.Base<IPerkFilter>();
    t.Field("_currencyType", &CurrencyPerkFilter::_currencyType);
    t.Field("_min", &CurrencyPerkFilter::_min);
    t.Field("_max", &CurrencyPerkFilter::_max);
}

// The limit itself is excluded: with _maxTriggerCount 2, perks with 0 or 1 stacks pass. The
// default of 0 lets none through.
bool TriggerCountPerkFilter::IsValid(const PerkSO& perk) const {
    return Stacks(perk) < _maxTriggerCount;
}

void TriggerCountPerkFilter::Reflect(engine::TypeBuilder<TriggerCountPerkFilter>& t) {
    t.Base<IPerkFilter>();
    t.Field("_maxTriggerCount", &TriggerCountPerkFilter::_maxTriggerCount);
}

std::string PerkSO::description() const {
    // isForceDesc wins even when there is effect data.
    if (isForceDesc || !effectData) return descFormat;
    return effectData->GetEffectDesc(descFormat);
}

bool PerkSO::isPrioritized() const {
    // Needed because std::all_of is true for an empty range, which would prioritize every perk
    // without filters.
    if (_prioritizedFilters.empty()) return false;
    return std::all_of(_prioritizedFilters.begin(), _prioritizedFilters.end(),
                       [this](const std::shared_ptr<IPerkFilter>& filter) {
                           // An empty entry in the list counts as a failed condition, so it keeps
                           // the perk from being prioritized.
                           return filter != nullptr && filter->IsValid(*this);
                       });
}

void PerkSO::Reflect(engine::TypeBuilder<PerkSO>& t) {
    t.Base<ItemSO>();
    t.Field("effectData", &PerkSO::effectData);
    t.Field("_prioritizedFilters", &PerkSO::_prioritizedFilters);
    t.Field("maxStack", &PerkSO::maxStack);
    t.Field("isTemp", &PerkSO::isTemp);
    t.Field("priceByStack", &PerkSO::priceByStack);
    t.Field("cardType", &PerkSO::cardType);
    t.Field("isForceDesc", &PerkSO::isForceDesc);
    t.Field("descFormat", &PerkSO::descFormat);
}

void PerkContainer::Reflect(engine::TypeBuilder<PerkContainer>& t) {
    t.Base<engine::DataAsset>();
    t.Field("perks", &PerkContainer::perks);
}
