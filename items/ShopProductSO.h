#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Sprite.h"
#include "items/CurrencyType.h"
#include "items/ProductType.h"
#include "live/ShopPackType.h"

#include <cstdint>
#include <string>

class ItemSO;
class PPrefIntVariable;

// A shop product: its price (with the original price and the discount it shows), what it holds
// (currencies, items, consumable counters) and its purchase record in the preference store, under the
// asset's name followed by "PurchasedTime" (purchases so far) and "_IsPurchased" (owned, only for products
// that are not consumable). Granting the contents is the buyer's business.
class ShopProductSO : public engine::DataAsset {
public:
    struct DiscountableValue {
        float value = 0.0f;
        float originalValue = 0.0f;

        // Percent off the original, a whole number in [0, 100]; 0 without a positive original.
        float discountRate() const;

        static void Reflect(engine::TypeBuilder<DiscountableValue>& t);
    };
    using CurrencyItems =
        Tessarine::SerializedDataStructure::SerializedDictionary<CurrencyType, DiscountableValue>;
    using GeneralItems =
        Tessarine::SerializedDataStructure::SerializedDictionary<engine::Ref<ItemSO>, DiscountableValue>;
    using ConsumableItems =
        Tessarine::SerializedDataStructure::SerializedDictionary<engine::Ref<PPrefIntVariable>,
                                                                 DiscountableValue>;

    // Percent off `original` for `current`, rounded half to even and kept in [0, 100]; 0 when the
    // original is not positive (there is nothing to take a share of).
    static int32_t DiscountRate(float original, float current);

    engine::Event<ShopProductSO*> OnProductPurchased = engine::Event<ShopProductSO*>::WithEmptyHandler();

    ProductType productType = ProductType::Consumable;
    Corvane::Monetization::ShopPackType shopPackType{};
    std::string productName;
    engine::Ref<engine::Sprite> icon;
    std::string description;
    float price = 0.0f;
    float originalPrice = 0.0f;
    int32_t discountRate = 0;
    // Reading a currency without an entry is KeyNotFoundError.
    CurrencyItems currencyItems;
    GeneralItems generalItems;
    ConsumableItems consumableItems;

    int32_t PurchasedTime() const;
    void PurchasedTime(int32_t count);
    // Only a product that is not consumable can be owned; buying one of any kind counts a purchase.
    bool IsPurchased() const;
    void IsPurchased(bool purchased);
    void ResetData();

    // Keep price, original price and discount consistent while an author edits one of them.
    void OnPriceChange();
    void OnOriginalPriceChange();
    void OnDiscountRateChange();

    std::string PurchasedTimeKey() const { return name() + "PurchasedTime"; }
    std::string IsPurchasedKey() const { return name() + "_IsPurchased"; }

    static void Reflect(engine::TypeBuilder<ShopProductSO>& t);
};
