/*
 * Computes weights, texts and item lists for the drop tables and registers their stored fields. A
 * gear category has no weight of its own; it is summed from its entries, while a character's
 * weight is a stored field. The item lists are built lazily from the drop rates, so those have to
 * be filled before a list is first asked for.
 */
#include "gacha/DropRateTables.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"
#include "items/ItemSOExtensions.h"

namespace {

// Weights are fractions of one: 0.5 becomes 50 before the percent sign is added.
std::string PercentText(float weight) {
    return engine::ToText(weight * 100.0f) + "%";
}

} // namespace

std::string CharacterDropRate::ToString() const {
    const GachaItemSO* item = CharacterSO.get();
    return (item != nullptr ? ItemSOExtensions::GetInternalName(*item) : std::string()) +
           PercentText(probability);
}

const std::vector<engine::Ref<GachaItemSO>>& CharacterDropRateTable::AllItemSO() const {
    // Emptiness is the only sign that the list is not built, so later changes to dropRates do not
    // reach a list that has entries.
    if (allItemSO.empty()) {
        for (const CharacterDropRate& entry : dropRates)
            allItemSO.push_back(entry.CharacterSO);
    }
    return allItemSO;
}

// Summed anew on each call, so edited item weights show at once: 0.2 and 0.3 give about 0.5, no
// items give 0.
float GearTypeDropRate::Probability() const {
    float total = 0.0f;
    for (const GearDropRate& entry : gearDropRates)
        total += entry.probability;
    return total;
}

// Throws whatever the value, also when called through IRandomizable; change the entries' weights
// instead.
void GearTypeDropRate::Probability(float) {
    throw engine::NotSupportedError("A gear category's weight is the sum of its items' weights");
}

std::string GearTypeDropRate::ToString() const {
    const ItemManagerSO<>* catalogue = GearTypeManagerSO.get();
    return (catalogue != nullptr ? catalogue->analyticsName() : std::string()) + PercentText(Probability());
}

const std::vector<engine::Ref<GachaItemSO>>& GearTypeDropRate::AllItemSO() const {
    if (allItemSO.empty()) {
        for (const GearDropRate& entry : gearDropRates)
            allItemSO.push_back(entry.ItemSO);
    }
    return allItemSO;
}

const std::vector<engine::Ref<ItemManagerSO<>>>& GearDropRateTable::AllItemSO() const {
    if (allItemSO.empty()) {
        for (const GearTypeDropRate& category : dropRates)
            allItemSO.push_back(category.GearTypeManagerSO);
    }
    return allItemSO;
}

void CharacterDropRate::Reflect(engine::TypeBuilder<CharacterDropRate>& t) {
    t.Field("CharacterSO", &CharacterDropRate::CharacterSO);
    t.Field("probability", &CharacterDropRate::probability);
}

void CharacterDropRateTable::Reflect(engine::TypeBuilder<CharacterDropRateTable>& t) {
    t.Field("dropRates", &CharacterDropRateTable::dropRates);
    t.Field("rarity", &CharacterDropRateTable::rarity);
}

void GearDropRate::Reflect(engine::TypeBuilder<GearDropRate>& t) {
    t.Field("ItemSO", &GearDropRate::ItemSO);
    t.Field("probability", &GearDropRate::probability);
}

// The weight and the cached list are derived, so neither is registered.
void GearTypeDropRate::Reflect(engine::TypeBuilder<GearTypeDropRate>& t) {
    t.Field("GearTypeManagerSO", &GearTypeDropRate::GearTypeManagerSO);
    t.Field("gearDropRates", &GearTypeDropRate::gearDropRates);
}

void GearDropRateTable::Reflect(engine::TypeBuilder<GearDropRateTable>& t) {
    t.Field("dropRates", &GearDropRateTable::dropRates);
}
