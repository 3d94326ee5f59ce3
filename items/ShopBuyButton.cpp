/*
 * Fills a buy button with a shop product's amounts, original values, discount rates and icon.
 * Awake saves the label texts that hold the placeholder, because filling a label overwrites them.
 * OverrideSetup, or OnEnable when a product is already assigned, then attaches the click listener
 * and runs SetupView, which sends the values through SetValueTexts to the labels. OnDisable
 * detaches the listener and clears hasSetup, so the next enable sets the button up again.
 */
#include "items/ShopBuyButton.h"

#include "core/helpers/ExtensionMethods.h"
#include "core/persistence/PPrefIntVariable.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Format.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencyManager.h"
#include "items/ItemSO.h"
#include "items/ShopProductSO.h"
#include "ui/text/ReplacePlaceholder.h"

#include <string>

namespace {
constexpr const char* k_PercentParameter = "PERCENT";
} // namespace

bool ShopBuyButton::IsInteractiable() const {
    const engine::Button* target = button.get();
    return target != nullptr && target->interactable();
}

void ShopBuyButton::IsInteractiable(bool value) {
    engine::Button* target = button.get();
    // A lock button ignores requests in both directions, and an unchanged state returns early, so
    // the event is raised only on a real change.
    if (isLockBtn || target == nullptr || target->interactable() == value) {
        return;
    }
    target->interactable(value);
    OnInteractiveChanged.Invoke(value);
}

void ShopBuyButton::IsLockBtn(bool value) {
    if (isLockBtn == value) {
        return;
    }
    isLockBtn = value;
    if (IsInteractiable()) {
        IsInteractiable(true);
    }
}

ShopProductSO* ShopBuyButton::product() const {
    return shopProductSO.get();
}

void ShopBuyButton::SetProduct(engine::Ref<ShopProductSO> product) {
    shopProductSO = std::move(product);
}

void ShopBuyButton::SetText(engine::TextBase* label, const std::string& content) {
    if (label == nullptr) {
        return;
    }
    // Labels with a saved template are rebuilt from it each time; the others show the content
    // alone.
    const auto found = customizedTextDic.find(label->GetInstanceID());
    label->text(found != customizedTextDic.end() ? ReplacePlaceholder(found->second, bindingKey, content)
                                                 : content);
}

void ShopBuyButton::SetupView() {
    const ShopProductSO* shown = shopProductSO.get();
    if (shown == nullptr) {
        return;
    }
    const CurrencyManager* manager = CurrencyManager::Instance();
    // The configured labels drive the loop, not the product: a currency the product holds but no
    // label covers is not shown, and labels for a currency it lacks are left untouched.
    for (const auto& [type, texts] : currencyItemValueTxtDic) {
        if (!shown->currencyItems.ContainsKey(type)) {
            continue;
        }
        std::string icon;
        if (texts.isShowCurrencyIcon) {
            const CurrencySO* currency = manager != nullptr ? manager->GetCurrencySO(type) : nullptr;
            // The leading space separates the amount from the icon. An unknown currency, or no
            // manager, adds just the space.
            icon = " " + (currency != nullptr ? currency->InlineSprite() : std::string());
        }
        const ShopProductSO::DiscountableValue& value = shown->currencyItems.Item(type);
        // The cast drops any fraction of the rate, so 33.9 would show as 33.
        SetValueTexts(texts, value.value, value.originalValue, static_cast<int>(value.discountRate()), icon);
    }
    SetupItemEntries(generalItemValueTxtDic, shown->generalItems);
    SetupItemEntries(consumableItemValueTxtDic, shown->consumableItems);
    if (engine::Image* image = productIcon.get()) {
        image->sprite(shown->icon);
    }
    CheckButtonInteractive();
    // Raised last, so listeners find labels, icon and button state already updated.
    OnSetupView.Invoke(shopProductSO.get());
}

// A template because the general and consumable dictionaries have different types; both follow the
// same steps as currencies, but with no icon suffix.
template <class Texts, class Values>
void ShopBuyButton::SetupItemEntries(const Texts& texts, const Values& values) {
    for (const auto& [key, labels] : texts) {
        if (!values.ContainsKey(key)) {
            continue;
        }
        const ShopProductSO::DiscountableValue& value = values.Item(key);
        SetValueTexts(labels, value.value, value.originalValue, static_cast<int>(value.discountRate()), {});
    }
}

void ShopBuyButton::SetValueTexts(const DiscountableValueText& texts, float value, float originalValue,
                                  int rate, const std::string& valueSuffix) {
    if (engine::RichText* label = texts.valueText.get()) {
        // The suffix goes on the current value only; the original value is shown without an icon.
        SetText(label, ExtensionMethods::ToRoundedText(value) + valueSuffix);
    }
    if (engine::RichText* label = texts.originalValueText.get()) {
        SetText(label, ExtensionMethods::ToRoundedText(originalValue));
    }
    SetDiscountRateText(texts.discountRateText.get(), rate);
}

void ShopBuyButton::SetDiscountRateText(engine::TextBase* label, int rate) {
    if (label == nullptr) {
        return;
    }
    // A localized label gets the bare number as a parameter, which leaves the wording to its
    // translation. Without one, a rate of 25 becomes "25%" and goes through SetText, so a saved
    // template still applies.
    if (auto* localized = label->sceneObject().GetComponent<engine::LocalizedText>()) {
        localized->SetParameterValue(k_PercentParameter, std::to_string(rate), true);
        return;
    }
    SetText(label, std::to_string(rate) + "%");
}

// Swaps the product and redraws at once. A null product still leaves the listener attached and
// hasSetup true, but SetupView returns early, so the labels keep their text and OnSetupView is not
// raised.
void ShopBuyButton::OverrideSetup(ShopProductSO* newProduct) {
    if (newProduct != nullptr) {
        UnsubscribeEvents();
    }
    shopProductSO = engine::Ref<ShopProductSO>(newProduct);
    SubscribeEvents();
    SetupView();
    // Keeps OnEnable from repeating the work when the product was set before the object is
    // enabled.
    hasSetup = true;
}

void ShopBuyButton::UpdateView() {
    SetupView();
}

void ShopBuyButton::SubscribeEvents() {
    // Removing the listener before adding it keeps one click from being handled twice when this
    // runs again without an unsubscribe in between.
    if (m_ListenedButton) {
        m_ListenedButton->onClick().RemoveListener(this, &ShopBuyButton::OnButtonClicked);
    }
    // Remembers which button got the listener, so it can be removed from that one even if the
    // button field has since changed.
    m_ListenedButton = button;
    if (engine::Button* target = m_ListenedButton.get()) {
        target->onClick().AddListener(this, &ShopBuyButton::OnButtonClicked);
    }
}

void ShopBuyButton::UnsubscribeEvents() {
    if (engine::Button* target = m_ListenedButton.get()) {
        target->onClick().RemoveListener(this, &ShopBuyButton::OnButtonClicked);
    }
    m_ListenedButton.reset();
}

void ShopBuyButton::Awake() {
    // Has to run before the first SetText on these labels, while they still show their
    // placeholder.
    RegisterTemplates(priceTxt);
    for (const auto& [type, texts] : currencyItemValueTxtDic) {
        RegisterTemplates(texts);
    }
    for (const auto& [item, texts] : generalItemValueTxtDic) {
        RegisterTemplates(texts);
    }
    for (const auto& [counter, texts] : consumableItemValueTxtDic) {
        RegisterTemplates(texts);
    }
}

void ShopBuyButton::RegisterTemplates(const DiscountableValueText& texts) {
    RegisterTemplate(texts.valueText);
    RegisterTemplate(texts.originalValueText);
    RegisterTemplate(texts.discountRateText);
}

void ShopBuyButton::RegisterTemplate(const engine::Ref<engine::RichText>& label) {
    const engine::RichText* text = label.get();
    if (text == nullptr || text->text().find(bindingKey) == std::string::npos) {
        return;
    }
    // The first text saved for a label stays, even if the label appears in several entries.
    customizedTextDic.try_emplace(text->GetInstanceID(), text->text());
}

void ShopBuyButton::OnEnable() {
    // Without a product nothing is attached or drawn; a later OverrideSetup does both.
    if (!hasSetup && shopProductSO) {
        SubscribeEvents();
        SetupView();
    }
}

void ShopBuyButton::OnDisable() {
    UnsubscribeEvents();
    // Cleared because the listener is gone: the next OnEnable must attach it again.
    hasSetup = false;
}

void ShopBuyButton::DiscountableValueText::Reflect(engine::TypeBuilder<DiscountableValueText>& t) {
    t.Field("valueText", &DiscountableValueText::valueText);
    t.Field("originalValueText", &DiscountableValueText::originalValueText);
    t.Field("discountRateText", &DiscountableValueText::discountRateText);
}

void ShopBuyButton::CurrencyDiscountableValueText::Reflect(
    engine::TypeBuilder<CurrencyDiscountableValueText>& t) {
    // The base registration brings in the three label fields, so only the icon switch is added
    // here.
    t.Base<DiscountableValueText>();
    t.Field("isShowCurrencyIcon", &CurrencyDiscountableValueText::isShowCurrencyIcon);
}

void ShopBuyButton::Reflect(engine::TypeBuilder<ShopBuyButton>& t) {
    t.Base<engine::Behaviour>();
    t.Field("bindingKey", &ShopBuyButton::bindingKey).Protected();
    t.Field("shopProductSO", &ShopBuyButton::shopProductSO).Protected();
    t.Field("button", &ShopBuyButton::button).Protected();
    t.Field("currencyEmitPoints", &ShopBuyButton::currencyEmitPoints).Protected();
    t.Field("productIcon", &ShopBuyButton::productIcon).Protected();
    t.Field("priceTxt", &ShopBuyButton::priceTxt).Protected();
    t.Field("currencyItemValueTxtDic", &ShopBuyButton::currencyItemValueTxtDic).Protected();
    t.Field("generalItemValueTxtDic", &ShopBuyButton::generalItemValueTxtDic).Protected();
    t.Field("consumableItemValueTxtDic", &ShopBuyButton::consumableItemValueTxtDic).Protected();
    t.Field("OnInteractiveChanged", &ShopBuyButton::OnInteractiveChanged);
    t.Field("OnSetupView", &ShopBuyButton::OnSetupView);
    t.Field("sourceLocationProvider", &ShopBuyButton::sourceLocationProvider).Protected();
    t.Method("UpdateView", &ShopBuyButton::UpdateView);
    t.Method("OnButtonClicked", &ShopBuyButton::OnButtonClicked);
}
