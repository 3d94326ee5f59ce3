/*
 * Runs the shop button of a real-money product whose store may become ready later than the button.
 * Enabling it or overriding its product sets it up at once when the store is ready; otherwise a
 * routine waits and then calls the same base setup. SetupView takes the price texts from the
 * purchase manager, while a click goes straight to the manager's service. Handles of waiting
 * routines are kept so that disabling the button can stop them.
 */
#include "live/purchasing/CV_IAPButton.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/Culture.h"
#include "engine/base/Error.h"
#include "engine/base/NumberText.h"
#include "engine/log/Log.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Graphic.h"
#include "live/IAPEventCode.h"
#include "live/purchasing/AbstractIAPService.h"
#include "live/purchasing/IAPManager.h"
#include "live/purchasing/IAPProductSO.h"

namespace Corvane::Monetization {

using Tessarine::Events::GameEventHandler;

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text around the number of a localized price: the non-digits at its end when it begins with a
// digit ("4.99 USD" gives " USD"), else those at its start ("$4.99" gives "$").
std::string CurrencyText(const std::string& price, bool digitFirst) {
    if (digitFirst) {
        // Walks back from the end: in "4.99 USD" it stops at position 4, just after the last 9. A
        // text that ends in a digit gives an empty string.
        size_t start = price.size();
        while (start > 0 && !IsDigit(price[start - 1]))
            --start;
        return price.substr(start);
    }
    size_t end = 0;
    while (end < price.size() && !IsDigit(price[end]))
        ++end;
    return price.substr(0, end);
}

// A float taken as the seven significant digits it shows, as a decimal number would take it, so that
// 9.99 over 4.99 stays that ratio.
double AsDecimal(float value) {
    // Widening 4.99f directly would give about 4.98999977; going through the text "4.99" gives the
    // double nearest to 4.99. The invariant culture keeps that text independent of the player's
    // locale.
    return engine::ParseDouble(engine::FormatGeneral(value, 7, engine::Culture::Invariant()));
}

} // namespace

// Inside the class this method hides the type of the same name, which is why the type is written
// with its namespace. The cast gives null both for no product and for one of another kind.
IAPProductSO* CV_IAPButton::IAPProductSO() const {
    return dynamic_cast<Corvane::Monetization::IAPProductSO*>(product());
}

// A missing manager or service counts as not ready. Being static, it can be handed to WaitUntil
// without tying the wait to a button.
bool CV_IAPButton::IsStoreReady() {
    const IAPManager* manager = IAPManager::Instance();
    const AbstractIAPService* store = manager != nullptr ? manager->service() : nullptr;
    return store != nullptr && store->HasInitialized();
}

void CV_IAPButton::OnEnable() {
    if (IsStoreReady()) {
        ShopBuyButton::OnEnable();
        return;
    }
    // The base enable is put off as a whole, so until the store is ready the button has not gone
    // through the base setup.
    m_WaitingSetups.push_back(StartRoutine(SetupWhenStoreReady(false, {})));
}

void CV_IAPButton::OnDisable() {
    // Waiting setups are stopped first; otherwise a store that became ready later would set up a
    // disabled button.
    for (const engine::RoutineHandle& waiting : m_WaitingSetups)
        StopRoutine(waiting);
    m_WaitingSetups.clear();
    ShopBuyButton::OnDisable();
}

void CV_IAPButton::OverrideSetup(ShopProductSO* newProduct) {
    if (IsStoreReady()) {
        ShopBuyButton::OverrideSetup(newProduct);
        return;
    }
    if (!isActiveAndEnabled()) {
        // No routine runs here; the next enable sets the product up once the store is ready.
        shopProductSO = engine::Ref<ShopProductSO>(newProduct);
        return;
    }
    // Added to a list because several setups can wait at once, for instance one from enabling and
    // one from an override.
    m_WaitingSetups.push_back(
        StartRoutine(SetupWhenStoreReady(true, engine::Ref<ShopProductSO>(newProduct))));
}

engine::Routine CV_IAPButton::SetupWhenStoreReady(bool isOverride, engine::Ref<ShopProductSO> newProduct) {
    co_yield engine::WaitUntil(&CV_IAPButton::IsStoreReady);
    if (isOverride)
        ShopBuyButton::OverrideSetup(newProduct.get());
    else
        ShopBuyButton::OnEnable();
}

void CV_IAPButton::OnButtonClicked() {
    // IsStoreReady has just shown that manager and service exist, which is what allows the
    // unchecked calls here. A click before that does nothing.
    if (IsStoreReady()) IAPManager::Instance()->service()->PurchaseItem(this);
}

void CV_IAPButton::SubscribeEvents() {
    ShopBuyButton::SubscribeEvents();
    // Set up again without a disable in between, the listeners must not pile up.
    GameEventHandler::RemoveActionEvent(IAPEventCode::OnPurchaseItemCompleted, this,
                                        &CV_IAPButton::CheckButtonInteractive);
    GameEventHandler::RemoveActionEvent(IAPEventCode::OnRestorePurchasesCompleted, this,
                                        &CV_IAPButton::CheckButtonInteractive);
    GameEventHandler::AddActionEvent(IAPEventCode::OnPurchaseItemCompleted, this,
                                     &CV_IAPButton::CheckButtonInteractive);
    GameEventHandler::AddActionEvent(IAPEventCode::OnRestorePurchasesCompleted, this,
                                     &CV_IAPButton::CheckButtonInteractive);
}

void CV_IAPButton::UnsubscribeEvents() {
    // Mirrors SubscribeEvents: a listener added there must also be removed here.
    ShopBuyButton::UnsubscribeEvents();
    GameEventHandler::RemoveActionEvent(IAPEventCode::OnPurchaseItemCompleted, this,
                                        &CV_IAPButton::CheckButtonInteractive);
    GameEventHandler::RemoveActionEvent(IAPEventCode::OnRestorePurchasesCompleted, this,
                                        &CV_IAPButton::CheckButtonInteractive);
}

void CV_IAPButton::CheckButtonInteractive() {
    ShopBuyButton::CheckButtonInteractive();
    const Corvane::Monetization::IAPProductSO* shown = IAPProductSO();
    if (shown == nullptr) return;
    // Replaces what the base call decided. For a product that is not a real-money one, the base
    // decision stands.
    IsInteractiable(shown->productType == ProductType::Consumable || !shown->IsPurchased());
}

void CV_IAPButton::SetupView() {
    ShopBuyButton::SetupView();
    const Corvane::Monetization::IAPProductSO* shown = IAPProductSO();
    const IAPManager* manager = IAPManager::Instance();
    if (shown == nullptr || manager == nullptr) return;
    // Empty when the manager has no service; the label then falls back to the product's default
    // price.
    const std::string localizedPrice = manager->GetLocalizedPriceString(*shown);
    if (engine::RichText* label = priceTxt.valueText.get())
        SetText(label, localizedPrice.empty() ? shown->defaultPrice() : localizedPrice);
    if (engine::RichText* label = priceTxt.originalValueText.get())
        SetText(label, OriginalPriceText(*shown, localizedPrice));
    SetDiscountRateText(priceTxt.discountRateText.get(), shown->discountRate);
}

// Scales the store's price by the product's own ratio. With price 4.99 and original price 9.99, a
// store price of "9.98 USD" gives 9.98 * 9.99 / 4.99 = 19.98, shown as "19.98 USD" in a culture
// with a decimal point.
std::string CV_IAPButton::OriginalPriceText(const Corvane::Monetization::IAPProductSO& shown,
                                            const std::string& localizedPrice) const {
    // Without a price there is no ratio to the original one.
    if (localizedPrice.empty() || !(shown.price > 0.0f)) return shown.defaultOriginalPrice();
    double localPrice = 0.0;
    try {
        localPrice = IAPManager::Instance()->GetPriceInLocalCurrency(shown);
    } catch (const engine::FormatError& e) {
        engine::Log::Warning(e.what());
        return shown.defaultOriginalPrice();
    }
    const double amount = localPrice * AsDecimal(shown.originalPrice) / AsDecimal(shown.price);
    const std::shared_ptr<const engine::Culture> culture = engine::Culture::Current();
    // In an English culture 999.5 is written "999.50" and 1234.4 is written "1,234".
    const std::string number = engine::FormatNumber(amount, amount >= 1000.0 ? "N0" : "N2", *culture);
    // front() needs a non-empty text, which the first check of this method ensures.
    const bool digitFirst = IsDigit(localizedPrice.front());
    const std::string currency = CurrencyText(localizedPrice, digitFirst);
    return digitFirst ? number + currency : currency + number;
}

void CV_IAPButton::Reflect(engine::TypeBuilder<CV_IAPButton>& t) {
    t.Base<ShopBuyButton>();
    t.Field("cartType", &CV_IAPButton::cartType).Private();
}

} // namespace Corvane::Monetization
