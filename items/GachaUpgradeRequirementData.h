#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "items/CurrencyType.h"

#include <cstdint>
#include <map>
#include <vector>

// What each level of a collected item costs: cards of the item itself and currency amounts. Entry i of
// a table is the cost of reaching level i + 1; levels beyond a table repeat its last entry, and an
// empty table costs nothing.
class GachaUpgradeRequirementData {
public:
    struct RequiredCurrencyLevels {
        std::vector<float> levels;

        static void Reflect(engine::TypeBuilder<RequiredCurrencyLevels>& t);
    };
    // What a return to level 0 gives back.
    struct DowngradeResource {
        int32_t numOfCards = 0;
        std::map<CurrencyType, float> amountOfCurrencyMap;
    };
    using CurrencyLevelsMap =
        Tessarine::SerializedDataStructure::SerializedDictionary<CurrencyType, RequiredCurrencyLevels>;

    virtual ~GachaUpgradeRequirementData() = default;

    virtual const std::vector<int32_t>& requiredNumOfCardsLevels() const {
        return m_RequiredNumOfCardsLevels;
    }
    virtual void requiredNumOfCardsLevels(std::vector<int32_t> value) {
        m_RequiredNumOfCardsLevels = std::move(value);
    }
    virtual const CurrencyLevelsMap& requiredAmountOfCurrencyLevelsMap() const {
        return m_RequiredAmountOfCurrencyLevelsMap;
    }
    virtual void requiredAmountOfCurrencyLevelsMap(CurrencyLevelsMap value) {
        m_RequiredAmountOfCurrencyLevelsMap = std::move(value);
    }
    virtual int32_t GetRequiredAmountOfCurrencyCount(CurrencyType currencyType) const;
    virtual float GetRequiredAmountOfCurrency(CurrencyType currencyType, int32_t upgradeLevel) const;
    virtual int32_t RequiredNumOfCardsCount() const;
    virtual int32_t GetRequiredNumOfCards(int32_t upgradeLevel) const;
    // The cards and currency paid for every level from 1 up to and including the given one.
    virtual DowngradeResource GetDowngradeResource(int32_t upgradeLevel) const;
    // The longest table's length.
    virtual int32_t GetMaxUpgradeLevel() const;

    static void Reflect(engine::TypeBuilder<GachaUpgradeRequirementData>& t);

private:
    std::vector<int32_t> m_RequiredNumOfCardsLevels;
    CurrencyLevelsMap m_RequiredAmountOfCurrencyLevelsMap;
};
