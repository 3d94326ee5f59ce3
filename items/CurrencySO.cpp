#include "items/CurrencySO.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "items/EconomyEventCode.h"

#include <cmath>

using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

void RaiseChange(EconomyEventCode code, CurrencyType type, float amount, ResourceLocation location,
                 const std::string& itemId) {
    GameEventHandler::Invoke(code, Payload{engine::Boxed(type), engine::Boxed(amount),
                                           engine::Boxed(location), engine::Boxed(itemId)});
}

} // namespace

void CurrencySO::HiddenValue(float value) {
    hiddenValue = value;
    if (OnHiddenValueChange.HasHandlers()) {
        OnHiddenValueChange.Invoke();
    }
}

bool CurrencySO::IsAffordable(float amount) const {
    return amount <= value();
}

bool CurrencySO::SpendWithoutLogEvent(float amount) {
    return Spend(amount, ResourceLocation::None, "", false);
}

bool CurrencySO::Spend(float amount, ResourceLocation location, const std::string& itemId, bool logEvent) {
    const float balance = value();
    if (RefusesNonFinite(amount, balance - amount, "spend") ||
        RefusesInexact(balance, -amount, "spend", amount)) {
        return false;
    }
    if (balance < amount) {
        return false;
    }
    value(value() - amount);
    if (logEvent) {
        RaiseChange(EconomyEventCode::ConsumeResource, currencyType, amount, location, itemId);
    }
    return true;
}

void CurrencySO::AcquireWithoutLogEvent(float amount) {
    Acquire(amount, ResourceLocation::None, "", false);
}

void CurrencySO::Acquire(float amount, ResourceLocation location, const std::string& itemId, bool logEvent) {
    const float balance = value();
    if (RefusesNonFinite(amount, balance + amount, "acquire") ||
        RefusesInexact(balance, amount, "acquire", amount)) {
        return;
    }
    value(balance + amount);
    if (logEvent) {
        RaiseChange(EconomyEventCode::AcquireResource, currencyType, amount, location, itemId);
    }
}

void CurrencySO::OnAfterDeserialize() {
    PPrefFloatVariable::OnAfterDeserialize();
    hiddenValue = 0.0f;
}

// A NaN or an infinity written once would stay in the store for good, so such a change never happens.
bool CurrencySO::RefusesNonFinite(float amount, float newBalance, const char* operation) const {
    if (std::isfinite(amount) && std::isfinite(newBalance)) {
        return false;
    }
    // An error the game promises: logged in every build, not only where the debug logger is compiled in.
    engine::Log::Error(std::string("Refused to ") + operation + " " + std::to_string(amount) + " " + name() +
                       ": the amount or the resulting balance is not finite");
    return true;
}

// The store keeps single-precision floats: past 2^24 a change can round away (a free purchase, a lost
// reward) or round up (a spend of 1 taking 2). The exact rounding error of balance + change is found
// without wider arithmetic (Knuth's two-sum); half a unit or more refuses the change.
bool CurrencySO::RefusesInexact(float balance, float change, const char* operation, float amount) const {
    const float sum = balance + change;
    const float changePart = sum - balance;
    const float balancePart = sum - changePart;
    const float error = (balance - balancePart) + (change - changePart);
    if (std::fabs(error) < 0.5f) {
        return false;
    }
    engine::Log::Error(std::string("Refused to ") + operation + " " + std::to_string(amount) + " " + name() +
                       ": the balance of " + std::to_string(balance) +
                       " is past what the store keeps exactly, and the result would be off by " +
                       std::to_string(std::fabs(error)));
    return true;
}

void CurrencySO::Reflect(engine::TypeBuilder<CurrencySO>& t) {
    t.Base<PPrefFloatVariable>();
    t.Field("icon", &CurrencySO::icon).Protected();
    t.Field("emittedIcon", &CurrencySO::emittedIcon).Protected();
    t.Field("currencyType", &CurrencySO::currencyType).Protected();
    t.Field("spriteAssetID", &CurrencySO::spriteAssetID).Protected();
}
