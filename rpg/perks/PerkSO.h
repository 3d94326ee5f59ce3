#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "items/CurrencyType.h"
#include "items/RarityType.h"
#include "items/ResourceLocation.h"

#include <cstdint>
#include <string>

namespace engine {
class Sprite;
} // namespace engine

namespace Corvane::RPG {

// One perk of the framework's picker. Kinds say what the perk costs and what it does.
class PerkSO : public engine::DataAsset {
public:
    // Negative means the perk can be taken any number of times.
    virtual int32_t maxStacks() const = 0;
    virtual std::string displayName() const = 0;
    virtual std::string description() const = 0;
    virtual engine::Ref<engine::Sprite> icon() const = 0;
    virtual RarityType rarityType() const = 0;
    virtual int32_t cost() const = 0;
    virtual CurrencyType costCurrencyType() const = 0;
    virtual ResourceLocation GetLocation() const = 0;
    virtual std::string GetItemId() const = 0;

    // Unlimited perks are always available; others until the picker has applied them maxStacks times.
    virtual bool IsAvailable() const;
    // Pays the cost (a logged spend) and reports whether it was paid: a perk the player cannot afford
    // is refused rather than handed out for free. Kinds add their effect only after this succeeds.
    virtual bool Apply();
    // Whether the current balance covers the cost (always for a free perk).
    bool IsAffordable() const;

    static void Reflect(engine::TypeBuilder<PerkSO>& t);
};

} // namespace Corvane::RPG
