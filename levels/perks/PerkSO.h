#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/base/Enum.h"
#include "engine/object/Ref.h"
#include "items/CurrencyType.h"
#include "items/ItemSO.h"
#include "rpg/ICombatEffectData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class T> class TypeBuilder;
} // namespace engine

class PerkSO;

// The card background of a perk.
enum class CardType {
    Grey = 0,
    Blue = 1,
    Gold = 2,
};
ZR_ENUM(CardType, "CardType", Grey, Blue, Gold)

// A condition on a perk, authored as a polymorphic record: a roll strategy's filter, or one of the
// conditions that force a perk into a roll.
class IPerkFilter {
public:
    virtual ~IPerkFilter() = default;
    virtual bool IsValid(const PerkSO& perk) const = 0;

    static void Reflect(engine::TypeBuilder<IPerkFilter>& t);
};

// The perk costs nothing at its current stack.
class FreePerkFilter : public IPerkFilter {
public:
    bool IsValid(const PerkSO& perk) const override;

    static void Reflect(engine::TypeBuilder<FreePerkFilter>& t);
};

// The perk costs something the balance pays, and at least _minPrice.
class BuyablePerkFilter : public IPerkFilter {
public:
    CurrencyType _currencyType = CurrencyType::Tile;
    float _minPrice = 0.0f;

    bool IsValid(const PerkSO& perk) const override;

    static void Reflect(engine::TypeBuilder<BuyablePerkFilter>& t);
};

// The hero's current health lies in both ranges (absolute and share of its maximum, ends included).
// Without a hero nothing passes.
class PlayerCurrentHelthPerkFilter : public IPerkFilter {
public:
    float _minHealth = 0.0f;
    float _maxHealth = 0.0f;
    float _minHealthPercent = 0.0f;
    float _maxHealthPercent = 1.0f;

    bool IsValid(const PerkSO& perk) const override;

    static void Reflect(engine::TypeBuilder<PlayerCurrentHelthPerkFilter>& t);
};

// The balance of a currency lies in [_min, _max].
class CurrencyPerkFilter : public IPerkFilter {
public:
    CurrencyType _currencyType = CurrencyType::Tile;
    float _min = 0.0f;
    float _max = 0.0f;

    bool IsValid(const PerkSO& perk) const override;

    static void Reflect(engine::TypeBuilder<CurrencyPerkFilter>& t);
};

// The perk has been bought fewer than _maxTriggerCount times in this level.
class TriggerCountPerkFilter : public IPerkFilter {
public:
    int32_t _maxTriggerCount = 0;

    bool IsValid(const PerkSO& perk) const override;

    static void Reflect(engine::TypeBuilder<TriggerCountPerkFilter>& t);
};

// One perk of the in-level shop: the effect it puts on the hero, what it costs by how often it has been
// bought in this level, and when it is forced into a roll.
class PerkSO : public ItemSO {
public:
    std::shared_ptr<Corvane::RPG::ICombatEffectData> effectData;
    std::vector<std::shared_ptr<IPerkFilter>> _prioritizedFilters;
    // 0: no limit.
    int32_t maxStack = 0;
    // Its effect lasts until the next runner phase.
    bool isTemp = false;
    std::vector<float> priceByStack;
    CardType cardType = CardType::Grey;
    bool isForceDesc = true;
    std::string descFormat;

    // descFormat as it stands, or the effect's description made with it.
    std::string description() const;
    bool canBePrioritized() const { return !_prioritizedFilters.empty(); }
    // Every prioritized filter accepts the perk (false without filters).
    bool isPrioritized() const;

    static void Reflect(engine::TypeBuilder<PerkSO>& t);
};

// A holder of perk lists for authoring; no code reads it.
class PerkContainer : public engine::DataAsset {
public:
    std::vector<engine::Ref<PerkSO>> perks;

    static void Reflect(engine::TypeBuilder<PerkContainer>& t);
};

// What OnPerkBought carries.
struct BuyPerkData {
    PerkSO* perkSO = nullptr;
};
