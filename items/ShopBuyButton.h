#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/CurrencyType.h"
#include "items/ResourceLocationProvider.h"

#include <string>
#include <unordered_map>

class ItemSO;
class PPrefIntVariable;
class ShopProductSO;
namespace engine {
class Button;
class Image;
class RectTransform;
class RichText;
class TextBase;
} // namespace engine

// Shows one shop product on a button: price, original price and discount of the product and of what it
// holds, written into labels through their authored templates, and reacts to a click (nothing in this
// base; the kinds of button decide how the product is paid).
class ShopBuyButton : public engine::Behaviour {
public:
    // The labels of one value; any of them may be missing.
    struct DiscountableValueText {
        engine::Ref<engine::RichText> valueText;
        engine::Ref<engine::RichText> originalValueText;
        engine::Ref<engine::RichText> discountRateText;

        static void Reflect(engine::TypeBuilder<DiscountableValueText>& t);
    };
    struct CurrencyDiscountableValueText : DiscountableValueText {
        bool isShowCurrencyIcon = false;

        static void Reflect(engine::TypeBuilder<CurrencyDiscountableValueText>& t);
    };
    using CurrencyEmitPointDictionary =
        Tessarine::SerializedDataStructure::SerializedDictionary<CurrencyType,
                                                                 engine::Ref<engine::RectTransform>>;
    using CurrencyTextDictionary =
        Tessarine::SerializedDataStructure::SerializedDictionary<CurrencyType, CurrencyDiscountableValueText>;
    using GeneralTextDictionary =
        Tessarine::SerializedDataStructure::SerializedDictionary<engine::Ref<ItemSO>, DiscountableValueText>;
    using ConsumableTextDictionary =
        Tessarine::SerializedDataStructure::SerializedDictionary<engine::Ref<PPrefIntVariable>,
                                                                 DiscountableValueText>;

    virtual bool IsInteractiable() const;
    virtual void IsInteractiable(bool value);
    virtual void SetupView();
    virtual void OnButtonClicked() {}
    // Shows another product (or the same one again) at once.
    virtual void OverrideSetup(ShopProductSO* product);
    virtual void UpdateView();
    virtual void SubscribeEvents();
    virtual void UnsubscribeEvents();
    virtual void CheckButtonInteractive() {}

    // A label that held the binding key when the button was made gets its template with the key replaced
    // by `content`; any other label gets `content` as it is.
    void SetText(engine::TextBase* label, const std::string& content);

    bool IsLockBtn() const noexcept { return isLockBtn; }
    void IsLockBtn(bool value);
    const CurrencyEmitPointDictionary& CurrencyEmitPoints() const noexcept { return currencyEmitPoints; }
    ShopProductSO* product() const;
    bool HasSetup() const noexcept { return hasSetup; }

    engine::WiredEvent<bool> OnInteractiveChanged;
    engine::WiredEvent<ShopProductSO*> OnSetupView;

    void SetProduct(engine::Ref<ShopProductSO> product);
    void SetButton(engine::Ref<engine::Button> target) { button = std::move(target); }
    void SetProductIcon(engine::Ref<engine::Image> image) { productIcon = std::move(image); }
    DiscountableValueText& PriceTexts() noexcept { return priceTxt; }
    CurrencyTextDictionary& CurrencyTexts() noexcept { return currencyItemValueTxtDic; }
    GeneralTextDictionary& GeneralTexts() noexcept { return generalItemValueTxtDic; }
    ConsumableTextDictionary& ConsumableTexts() noexcept { return consumableItemValueTxtDic; }

    static void Reflect(engine::TypeBuilder<ShopBuyButton>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // "PERCENT" of the label's localized text when it has one, else "<rate>%".
    void SetDiscountRateText(engine::TextBase* label, int rate);
    void SetValueTexts(const DiscountableValueText& texts, float value, float originalValue, int rate,
                       const std::string& valueSuffix);

    std::string bindingKey = "{value}";
    engine::Ref<ShopProductSO> shopProductSO;
    engine::Ref<engine::Button> button;
    CurrencyEmitPointDictionary currencyEmitPoints;
    engine::Ref<engine::Image> productIcon;
    DiscountableValueText priceTxt;
    CurrencyTextDictionary currencyItemValueTxtDic;
    GeneralTextDictionary generalItemValueTxtDic;
    ConsumableTextDictionary consumableItemValueTxtDic;
    ResourceLocationProvider sourceLocationProvider;
    // Label (by instance id) to its authored template.
    std::unordered_map<int, std::string> customizedTextDic;
    bool hasSetup = false;
    bool isLockBtn = false;

private:
    void RegisterTemplates(const DiscountableValueText& texts);
    void RegisterTemplate(const engine::Ref<engine::RichText>& label);
    template <class Texts, class Values> void SetupItemEntries(const Texts& texts, const Values& values);

    // The button clicks were added to, so that a button swapped later is still left cleanly.
    engine::Ref<engine::Button> m_ListenedButton;
};
