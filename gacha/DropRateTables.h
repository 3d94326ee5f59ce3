#pragma once
#include "core/helpers/IRandomizable.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "gacha/GachaItemSO.h"
#include "items/ItemManagerSO.h"
#include "items/RarityType.h"

#include <string>
#include <vector>

// The drop tables of a pack: which items its item cards can be, with what weights.

template <class T> struct DropRateTable { std::vector<T> dropRates; };

// One character with its weight.
struct CharacterDropRate : public IRandomizable {
    engine::Ref<GachaItemSO> CharacterSO;
    float probability = 0.0f;

    float Probability() const override { return probability; }
    void Probability(float value) override { probability = value; }
    // The internal name and the weight in percent: "Knight50%".
    std::string ToString() const;

    static void Reflect(engine::TypeBuilder<CharacterDropRate>& t);
};

// The characters of one rarity.
struct CharacterDropRateTable : public DropRateTable<CharacterDropRate> {
    RarityType rarity = RarityType::Common;

    // The table's characters, gathered on the first call while the cache is empty.
    const std::vector<engine::Ref<GachaItemSO>>& AllItemSO() const;

    static void Reflect(engine::TypeBuilder<CharacterDropRateTable>& t);

private:
    mutable std::vector<engine::Ref<GachaItemSO>> allItemSO;
};

// One gear item with its weight.
struct GearDropRate : public IRandomizable {
    engine::Ref<GachaItemSO> ItemSO;
    float probability = 0.0f;

    float Probability() const override { return probability; }
    void Probability(float value) override { probability = value; }

    static void Reflect(engine::TypeBuilder<GearDropRate>& t);
};

// One gear category (a catalogue of one kind of gear) with its items. The category's weight is the sum
// of its items' weights and cannot be set (NotSupportedError).
struct GearTypeDropRate : public IRandomizable {
    engine::Ref<ItemManagerSO<>> GearTypeManagerSO;
    std::vector<GearDropRate> gearDropRates;

    float Probability() const override;
    void Probability(float value) override;
    // The catalogue's analytics name and the weight in percent.
    std::string ToString() const;
    // The category's items, gathered on the first call while the cache is empty.
    const std::vector<engine::Ref<GachaItemSO>>& AllItemSO() const;

    static void Reflect(engine::TypeBuilder<GearTypeDropRate>& t);

private:
    mutable std::vector<engine::Ref<GachaItemSO>> allItemSO;
};

struct GearDropRateTable : public DropRateTable<GearTypeDropRate> {
    // The catalogues of the table's categories, gathered on the first call while the cache is empty.
    const std::vector<engine::Ref<ItemManagerSO<>>>& AllItemSO() const;

    static void Reflect(engine::TypeBuilder<GearDropRateTable>& t);

private:
    mutable std::vector<engine::Ref<ItemManagerSO<>>> allItemSO;
};

// A key of the gear-table setter.
struct GearInfo {
    engine::Ref<ItemManagerSO<>> gearManagerSO;
    engine::Ref<GachaItemSO> gearSO;
};
