#pragma once
#include "core/events/ParamEvent.h"
#include "core/variables/VariableReference.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "items/ResourceLocationProvider.h"
#include "ui/text/TextAdapter.h"
#include "ui/visibility/ComposeCanvasElementVisibilityController.h"

#include <functional>

namespace engine {
class Button;
} // namespace engine

// Offers to buy exactly the missing Standard currency with Premium at the exchange ratio. Opened through
// the bus with the wanted amount and an optional answer; too small a Premium balance answers no and sends
// the shop to its Premium packs. Either way the popup then hides.
class CurrencyExchangePopupUI : public Corvane::ComposeCanvasElementVisibilityController {
public:
    using ExchangeResponse = std::function<void(bool)>;

    // ceil(ratio x amount), a whole number of Premium.
    virtual float CalcRequiredAmountOfPremiumCurrency(float standardAmount) const;
    virtual void OnExchangeButtonClicked();
    virtual void OnHidePopup();
    virtual void OnShowPopup(const Tessarine::Events::Payload& parameters);

    float exchangeAmountOfStandardCurrency() const noexcept { return m_ExchangeAmountOfStandardCurrency; }

    void SetExchangeButton(engine::Ref<engine::Button> button) { m_ExchangeButton = std::move(button); }
    void SetExchangeRatio(engine::Ref<VariableReference<float>> ratio) { m_ExchangeRatio = std::move(ratio); }
    Tessarine::GUI::TextAdapter& amountOfStandardCurrencyText() noexcept {
        return m_AmountOfStandardCurrencyText;
    }
    Tessarine::GUI::TextAdapter& amountOfPremiumCurrencyText() noexcept {
        return m_AmountOfPremiumCurrencyText;
    }
    void SetResourceLocationProvider(ResourceLocationProvider provider) {
        m_ResourceLocationProvider = std::move(provider);
    }

    static void Reflect(engine::TypeBuilder<CurrencyExchangePopupUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

    engine::Ref<engine::Button> m_ExchangeButton;
    engine::Ref<VariableReference<float>> m_ExchangeRatio;
    Tessarine::GUI::TextAdapter m_AmountOfStandardCurrencyText;
    Tessarine::GUI::TextAdapter m_AmountOfPremiumCurrencyText;
    ResourceLocationProvider m_ResourceLocationProvider;
    float m_ExchangeAmountOfStandardCurrency = 0.0f;
    ExchangeResponse m_ExchangeResponseCallback;

private:
    static void Fill(Tessarine::GUI::TextAdapter& text, float amount);
    void Answer(bool exchanged) const;

    // The button listened to, so that a button swapped later is still left cleanly.
    engine::Ref<engine::Button> m_ListenedButton;
};
