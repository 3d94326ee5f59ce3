/*
 * Turns the Tile balance into a list of offered perks, and a purchase into an effect, a stack and
 * an event. Purchases write the stack counts that rolls and prices read, so a perk bought up to
 * its limit drops out of later rolls and a partly stacked one shows its next price. A roll changes
 * no state here but does use up random numbers. Temporary effects are remembered at purchase and
 * come off the hero together in ClearAllTempEffect.
 */
#include "levels/perks/PerkSystem.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/runtime/Random.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelController.h"
#include "levels/characters/Character.h"
#include "levels/characters/Player.h"
#include "rpg/effects/CombatEffect.h"
#include "rpg/effects/CombatEffectManager.h"

#include <algorithm>
#include <utility>

using Corvane::RPG::CombatEffectManager;

void PerkSystem::PerkRandomStretagy::Reflect(engine::TypeBuilder<PerkRandomStretagy>& t) {
    t.Field("filter", &PerkRandomStretagy::filter);
    t.Field("perkNum", &PerkRandomStretagy::perkNum);
}

void PerkSystem::PerkRandomSet::Reflect(engine::TypeBuilder<PerkRandomSet>& t) {
    t.Field("randomStretagies", &PerkRandomSet::randomStretagies);
}

void PerkSystem::PerkRandomTier::Reflect(engine::TypeBuilder<PerkRandomTier>& t) {
    t.Field("minCurrency", &PerkRandomTier::minCurrency);
    t.Field("maxCurrency", &PerkRandomTier::maxCurrency);
    t.Field("randomSets", &PerkRandomTier::randomSets);
}

// Looks up with find, since operator[] would insert an entry and cannot be used in a const method.
// A perk not bought yet counts 0.
int32_t PerkSystem::GetStackCount(const PerkSO* perk) const {
    const auto found = pickedPerks.find(perk);
    return found != pickedPerks.end() ? found->second : 0;
}

float PerkSystem::GetPrice(const PerkSO* perk) const {
    if (perk == nullptr || perk->priceByStack.empty()) return 0.0f;
    // With prices 10, 20, 30 last is 2: no stack costs 10, two stacks cost 30 and five still cost
    // 30.
    const auto last = static_cast<int32_t>(perk->priceByStack.size()) - 1;
    return perk->priceByStack[static_cast<std::size_t>(std::min(last, GetStackCount(perk)))];
}

std::vector<PerkSO*> PerkSystem::RollPerks() const {
    if (_perkRandomTiers.empty()) {
        engine::Log::Error("PerkSystem: no perk tier to roll from");
        return {};
    }
    const float balance = Balance(CurrencyType::Tile);
    // Both bounds are inclusive and the first match wins: with tiers 0-100 and 100-200 a balance
    // of 100 takes the first. The balance is a float, so 100.5 falls between 0-100 and 101-200 and
    // goes to the last tier.
    const auto tier = std::find_if(_perkRandomTiers.begin(), _perkRandomTiers.end(),
                                   [balance](const PerkRandomTier& candidate) {
                                       return static_cast<float>(candidate.minCurrency) <= balance &&
                                              balance <= static_cast<float>(candidate.maxCurrency);
                                   });
    const PerkRandomTier& chosen = tier != _perkRandomTiers.end() ? *tier : _perkRandomTiers.back();

    std::vector<PerkSO*> candidates;
    for (const auto& perk : perks) {
        // A maxStack of 0 means no limit. With maxStack 3, a perk bought three times is left out.
        if (perk && (perk->maxStack == 0 || GetStackCount(perk.get()) < perk->maxStack)) {
            candidates.push_back(perk.get());
        }
    }
    const auto count = static_cast<int32_t>(candidates.size());
    // Fisher-Yates shuffle: position i swaps with itself or a later one, so places already drawn
    // stay fixed.
    for (int32_t i = 0; i < count; ++i) {
        std::swap(candidates[static_cast<std::size_t>(i)],
                  candidates[static_cast<std::size_t>(engine::Random::Range(i, count))]);
    }

    // Checked after the shuffle, so a tier without sets has already used the shuffle's draws.
    if (chosen.randomSets.empty()) {
        engine::Log::Error("PerkSystem: the perk tier has no random set");
        return {};
    }
    const auto setIndex = engine::Random::Range(0, static_cast<int32_t>(chosen.randomSets.size()));
    const PerkRandomSet& set = chosen.randomSets[static_cast<std::size_t>(setIndex)];

    std::vector<PerkSO*> result;
    for (const PerkRandomStretagy& strategy : set.randomStretagies) {
        // Each strategy scans again from the front, so overlapping ones can offer a perk twice:
        // without filters, perkNum 2 and then 1 over A, B, C gives A, B, A.
        int32_t taken = 0;
        for (PerkSO* perk : candidates) {
            if (taken >= strategy.perkNum) break;
            // A strategy without a filter takes any perk.
            if (perk->canBePrioritized() || (strategy.filter && !strategy.filter->IsValid(*perk))) continue;
            result.push_back(perk);
            ++taken;
        }
    }

    // The candidates are already shuffled, so taking the first match favours no prioritized perk
    // by its place in perks.
    const auto prioritized = std::find_if(candidates.begin(), candidates.end(),
                                          [](const PerkSO* perk) { return perk->isPrioritized(); });
    if (prioritized != candidates.end() &&
        std::find(result.begin(), result.end(), *prioritized) == result.end()) {
        if (result.empty()) {
            result.push_back(*prioritized);
        } else {
            const auto index = engine::Random::Range(0, static_cast<int32_t>(result.size()));
            result[static_cast<std::size_t>(index)] = *prioritized;
        }
    }
    return result;
}

// The price is read before the stack grows, and the event comes last, so its listeners already see
// the new stack count.
void PerkSystem::BuyPerk(PerkSO* perk, bool isSkipCurrencyCheck) {
    if (perk == nullptr) return;
    if (!isSkipCurrencyCheck) {
        const float price = GetPrice(perk);
        if (Balance(CurrencyType::Tile) < price) return;
        // A spend the currency refuses gives nothing.
        CurrencyManager* currencies = CurrencyManager::Instance();
        if (currencies != nullptr &&
            !currencies->Spend(CurrencyType::Tile, price, ResourceLocation::None, "")) {
            return;
        }
    }
    Character* hero = Hero();
    if (perk->effectData && hero != nullptr) {
        auto effect = perk->effectData->GetEffect(Corvane::RPG::CombatEffectTag::By_System, -1, nullptr);
        if (effect) {
            if (CombatEffectManager* manager = CombatEffectManager::Instance()) {
                manager->AddEffect(hero, effect);
            }
            // Moved only after AddEffect has used it, because the move leaves effect empty.
            if (perk->isTemp) _tempEffects.push_back(std::move(effect));
        }
    } else if (hero == nullptr) {
        // Only logged: the stack still grows and the event is still raised, so whoever waits for
        // the purchase goes on.
        engine::Log::Error("PerkSystem: no hero to give the perk " + perk->name() + " to");
    }
    // A missing count starts at 0, so only the first purchase reaches 1 and enters boughtOrder; a
    // perk bought three times is listed once.
    if (++pickedPerks[perk] == 1) boughtOrder.push_back(perk);
    OnPerkBought.Invoke(BuyPerkData{perk});
}

void PerkSystem::ClearAllTempEffect() {
    Character* hero = Hero();
    CombatEffectManager* manager = CombatEffectManager::Instance();
    if (hero != nullptr && manager != nullptr) {
        for (const auto& effect : _tempEffects) {
            manager->RemoveEffect(hero, effect.get());
        }
    }
    // Cleared even without a hero or manager, so a later call does not try to remove the same
    // effects again.
    _tempEffects.clear();
}

float PerkSystem::Balance(CurrencyType type) {
    CurrencyManager* currencies = CurrencyManager::Instance();
    CurrencySO* currency = currencies != nullptr ? currencies->GetCurrencySO(type) : nullptr;
    return currency != nullptr ? currency->value() : 0.0f;
}

// Looked up anew on each call and not cached; any missing link from the game to the character
// gives null.
Character* PerkSystem::Hero() {
    GameController* game = GameController::Instance();
    ZR_LevelController* level = game != nullptr ? game->LevelController() : nullptr;
    Player* player = level != nullptr ? level->Player() : nullptr;
    return player != nullptr ? player->character.get() : nullptr;
}

void PerkSystem::Reflect(engine::TypeBuilder<PerkSystem>& t) {
    t.Base<Singleton<PerkSystem>>();
    t.Field("perks", &PerkSystem::perks);
    t.Field("_perkRandomTiers", &PerkSystem::_perkRandomTiers);
}
