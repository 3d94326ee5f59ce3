#pragma once
#include "core/persistence/PPrefFloatVariable.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Sprite.h"
#include "items/CurrencyType.h"
#include "items/ResourceLocation.h"

#include <string>

// One spendable currency. The balance is the preference-backed float under m_Key (the initial value when
// the key is absent). The store keeps single-precision floats, so balances are exact whole numbers only
// up to 2^24 (16,777,216); beyond, a spend or acquire whose stored result would be off from the exact
// one by half a unit or more is refused with an error log (a spend returns false), so no purchase is
// free and no reward is lost. Refusals are logged in every build. hiddenValue is the part already credited
// but still flying as icons; it is runtime only and 0 after every load.
class CurrencySO : public PPrefFloatVariable {
public:
    engine::Event<> OnHiddenValueChange;

    float HiddenValue() const noexcept { return hiddenValue; }
    void HiddenValue(float value);
    float ShowingValue() const { return value() - hiddenValue; }
    ::CurrencyType CurrencyType() const noexcept { return currencyType; }
    std::string InlineSprite() const { return "<sprite name=" + spriteAssetID + ">"; }
    const engine::Ref<engine::Sprite>& Icon() const noexcept { return icon; }
    const engine::Ref<engine::Sprite>& EmittedIcon() const noexcept { return emittedIcon; }
    const std::string& SpriteAssetID() const noexcept { return spriteAssetID; }

    virtual bool IsAffordable(float amount) const;
    virtual bool SpendWithoutLogEvent(float amount);
    // The sign is not checked: a negative amount passes the test and raises the balance. A non-finite
    // amount, or one that would make the balance non-finite, is refused with an error log.
    virtual bool Spend(float amount, ResourceLocation location, const std::string& itemId, bool logEvent);
    virtual void AcquireWithoutLogEvent(float amount);
    // No test at all but finiteness: a negative amount lowers the balance, below 0 if need be.
    virtual void Acquire(float amount, ResourceLocation location, const std::string& itemId, bool logEvent);

    void OnAfterDeserialize() override;

    static void Reflect(engine::TypeBuilder<CurrencySO>& t);

protected:
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Sprite> emittedIcon;
    ::CurrencyType currencyType = ::CurrencyType::Standard;
    std::string spriteAssetID;
    float hiddenValue = 0.0f;

private:
    bool RefusesNonFinite(float amount, float newBalance, const char* operation) const;
    bool RefusesInexact(float balance, float change, const char* operation, float amount) const;
};
