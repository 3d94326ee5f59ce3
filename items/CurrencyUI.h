#pragma once
#include "core/variables/ValueDataChanged.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencySO.h"
#include "items/CurrencyType.h"

// A counter for one currency: its balance minus what is still flying as icons, never below 0. It
// follows the currency while enabled. A caller that animates the number itself turns text updates off,
// drives DisplayedAmount, and turns them on again, which snaps the text to the true value.
class CurrencyUI : public engine::Behaviour {
public:
    using Changed = Tessarine::Events::ValueDataChanged<float>;

    engine::Event<CurrencyType> OnBuyMoreCurrencyBtnClicked = engine::Event<CurrencyType>::WithEmptyHandler();

    virtual float ActualAmount() const;
    const engine::Ref<engine::Image>& CurrencyIcon() const noexcept { return currencyIcon; }
    float DisplayedAmount() const noexcept { return displayedAmount; }
    void DisplayedAmount(float value);
    bool IsTextUpdateEnabled() const noexcept { return isTextUpdateEnabled; }
    void IsTextUpdateEnabled(bool value);
    void BuyMoreCurrency();

    virtual void HandleAmountChanged();
    virtual void HandleAmountChanged(Changed valueDataChanged);
    virtual void UpdateText(float amount);

    void currency(engine::Ref<CurrencySO> currency) { currencyManagerSO = std::move(currency); }
    void text(engine::Ref<engine::RichText> label) { currencyText = std::move(label); }
    void buyMoreButton(engine::Ref<engine::Button> button) { m_BuyMoreBtn = std::move(button); }

    static void Reflect(engine::TypeBuilder<CurrencyUI>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<CurrencySO> currencyManagerSO;
    engine::Ref<engine::RichText> currencyText;
    engine::Ref<engine::Image> currencyIcon;
    engine::Ref<engine::Button> m_BuyMoreBtn;
    float displayedAmount = 0.0f;
    bool isTextUpdateEnabled = true;

private:
    void OnValueChanged(Changed valueDataChanged) { HandleAmountChanged(valueDataChanged); }
    void OnHiddenValueChanged() { HandleAmountChanged(); }

    // What was subscribed, so that a currency swapped while enabled is still left cleanly.
    engine::Ref<CurrencySO> m_Subscribed;
    engine::Ref<engine::Button> m_ListenedButton;
};
