#pragma once
#include "core/helpers/IRandomizable.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "items/PvPBoosterType.h"
#include "items/RarityType.h"

#include <cstdint>
#include <vector>

// The weighted entries and counters of a pack's card roll.

// The weight of one booster type.
struct BoosterCardRngInfo : public IRandomizable {
    PvPBoosterType boosterType = PvPBoosterType::Attack;
    float probability = 0.0f;

    float Probability() const override { return probability; }
    void Probability(float value) override { probability = value; }

    static void Reflect(engine::TypeBuilder<BoosterCardRngInfo>& t);
};

// A weighted range of currency amounts.
struct CurrencyRngInfo : public IRandomizable {
    float min = 0.0f;
    float max = 0.0f;
    float probability = 0.0f;

    CurrencyRngInfo() = default;
    CurrencyRngInfo(float minAmount, float maxAmount, float weight)
        : min(minAmount), max(maxAmount), probability(weight) {}

    float Probability() const override { return probability; }
    void Probability(float value) override { probability = value; }
    // A uniform float in [min, max] truncated toward zero (one draw).
    int32_t GetRandomAmount() const;
    int32_t amount() const { return GetRandomAmount(); }

    static void Reflect(engine::TypeBuilder<CurrencyRngInfo>& t);
};

// The weight of one rarity of an item type.
struct ItemCardRngInfo : public IRandomizable {
    RarityType rarity = RarityType::Common;
    float probability = 0.0f;

    ItemCardRngInfo() = default;
    ItemCardRngInfo(RarityType r, float weight) : rarity(r), probability(weight) {}

    float Probability() const override { return probability; }
    void Probability(float value) override { probability = value; }

    static void Reflect(engine::TypeBuilder<ItemCardRngInfo>& t);
};

enum class ItemType { Gear = 0, Character = 1 };
ZR_ENUM(ItemType, "ItemType", Gear, Character)

// One item type of a roll with its weight and rarity weights (run time only).
struct ItemTypeRandom : public IRandomizable {
    ItemType itemType = ItemType::Gear;
    const std::vector<ItemCardRngInfo>* ItemCardRngInfos = nullptr;
    float probability = 0.0f;

    ItemTypeRandom(ItemType type, const std::vector<ItemCardRngInfo>* rarities, float weight)
        : itemType(type), ItemCardRngInfos(rarities), probability(weight) {}

    float Probability() const override { return probability; }
    void Probability(float value) override { probability = value; }
};

// How many item cards of each rarity a roll makes for one item type.
struct ItemCardCount {
    int32_t commonCount = 0;
    int32_t epicCount = 0;
    int32_t legendaryCount = 0;

    // Counts Common, Epic and Legendary; other rarities are ignored.
    void AddOne(RarityType rarity);
    int32_t CountOf(RarityType rarity) const;
};

// The split of item cards into stacks.
class GachSystemConfigs {
public:
    // A rarity's cards form one stack up to this count, else one or two.
    static constexpr int32_t MAX_CARD_TO_SLIPT_GROUP = 5;
    static constexpr int32_t MIN_GROUP_TO_RANDOM = 1;
    // Exclusive.
    static constexpr int32_t MAX_GROUP_TO_RANDOM = 3;
};
