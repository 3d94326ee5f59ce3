/*
 * Limits how often a promotional popup appears, by a cooldown and by a capped counter for each
 * price form. OnEnable restores the stored cooldown, Update runs it down in memory, and each
 * showing counts itself and starts it afresh; a pause or quit writes it back to the preferences.
 * The stored discount flag decides which counter and cap apply at any moment, so changing it
 * switches both together.
 */
#include "services/popups/PromotionalPopupSO.h"

#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/DateTime.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "services/popups/GlobalPopupConfigSO.h"

#include <algorithm>

namespace Corvane::PopupManagement {

using engine::Prefs;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

float PromotionalPopupSO::persistentCooldownInSeconds() const {
    return Prefs::GetFloat(Key(k_PersistentCooldownKeyPrefix), 0.0f);
}

void PromotionalPopupSO::persistentCooldownInSeconds(float seconds) {
    Prefs::SetFloat(Key(k_PersistentCooldownKeyPrefix), seconds);
}

int PromotionalPopupSO::maxDisplayCount() const {
    return isAbleToDiscount() ? m_MaxDiscountDisplayCount : m_MaxFullPriceDisplayCount;
}

// Kept as an integer, where only 1 means true; a popup with no stored value starts in its
// full-price form.
bool PromotionalPopupSO::isAbleToDiscount() const {
    return Prefs::GetInt(Key(k_IsAbleToDiscountKeyPrefix), 0) == 1;
}

void PromotionalPopupSO::isAbleToDiscount(bool value) {
    Prefs::SetInt(Key(k_IsAbleToDiscountKeyPrefix), value ? 1 : 0);
}

int PromotionalPopupSO::discountDisplayCount() const {
    return Prefs::GetInt(Key(k_DiscountDisplayCountKeyPrefix), 0);
}

void PromotionalPopupSO::discountDisplayCount(int count) {
    Prefs::SetInt(Key(k_DiscountDisplayCountKeyPrefix), count);
}

int PromotionalPopupSO::fullPriceDisplayCount() const {
    return Prefs::GetInt(Key(k_FullPriceDisplayCountKeyPrefix), 0);
}

void PromotionalPopupSO::fullPriceDisplayCount(int count) {
    Prefs::SetInt(Key(k_FullPriceDisplayCountKeyPrefix), count);
}

int PromotionalPopupSO::displayCount() const {
    return isAbleToDiscount() ? discountDisplayCount() : fullPriceDisplayCount();
}

void PromotionalPopupSO::displayCount(int count) {
    if (isAbleToDiscount()) {
        discountDisplayCount(count);
    } else {
        fullPriceDisplayCount(count);
    }
}

// The cooldown is tested first, then the counter. With a cap of 3, counts 0, 1 and 2 pass and 3 is
// refused; a cap of 0 refuses even the first showing, and -1 sets no limit.
bool PromotionalPopupSO::EvaluateCondition() {
    if (cooldownInSeconds() > 0.0f) {
        return false;
    }
    const int cap = maxDisplayCount();
    return cap < 0 || displayCount() < cap;
}

// The counter is written to the preferences at once, while the new cooldown stays in memory until
// a pause or quit stores it.
void PromotionalPopupSO::CountShowing() {
    displayCount(displayCount() + 1);
    cooldownInSeconds(m_CooldownInSeconds);
}

void PromotionalPopupSO::Show() {
    // Counted before the base class shows the popup, so code run by that showing already sees the
    // new count and the running cooldown.
    CountShowing();
    PopupSO::Show();
}

void PromotionalPopupSO::ShowImmediately() {
    CountShowing();
    PopupSO::ShowImmediately();
}

void PromotionalPopupSO::Update() {
    cooldownInSeconds(std::max(cooldownInSeconds() - engine::Time::deltaTime(), 0.0f));
}

// With the keys gone the getters fall back to their defaults: no cooldown, no discount and both
// counters at 0.
void PromotionalPopupSO::ResetData() {
    Prefs::DeleteKey(Key(k_PersistentCooldownKeyPrefix));
    Prefs::DeleteKey(Key(k_IsAbleToDiscountKeyPrefix));
    Prefs::DeleteKey(Key(k_DiscountDisplayCountKeyPrefix));
    Prefs::DeleteKey(Key(k_FullPriceDisplayCountKeyPrefix));
}

void PromotionalPopupSO::OnAppPause(const Payload& parameters) {
    // The tests run in this order because the first value may be read only if there is one, and
    // taken as a bool only if it is one. A resume, which carries false, stores nothing.
    if (!parameters.empty() && parameters[0].Is<bool>() && parameters[0].Get<bool>()) {
        persistentCooldownInSeconds(cooldownInSeconds());
    }
}

void PromotionalPopupSO::OnAppQuit() {
    persistentCooldownInSeconds(cooldownInSeconds());
}

void PromotionalPopupSO::OnEnable() {
    PopupSO::OnEnable();
    cooldownInSeconds(persistentCooldownInSeconds());
    if (!m_RequireOnlineTime) {
        // Local time can run backwards (the clock set back, a flight west): time away is never
        // negative, so that never lengthens the cooldown.
        const double away =
            (engine::DateTime::Now() - GlobalPopupConfigSO::lastAppPauseTime()).TotalSeconds();
        // With 300 seconds stored, 120 away leave 180, while 500 away leave -200, which
        // EvaluateCondition takes as ready and the next Update raises to 0.
        cooldownInSeconds(cooldownInSeconds() - static_cast<float>(std::max(away, 0.0)));
    }
    GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationPause, this,
                                     &PromotionalPopupSO::OnAppPause);
    GameEventHandler::AddActionEvent(ApplicationLifecycleEventCode::OnApplicationQuit, this,
                                     &PromotionalPopupSO::OnAppQuit);
}

void PromotionalPopupSO::OnDisable() {
    // Takes back both handlers added in OnEnable before the base class is disabled, since the bus
    // was given this object's address.
    GameEventHandler::RemoveActionEvent(ApplicationLifecycleEventCode::OnApplicationPause, this,
                                        &PromotionalPopupSO::OnAppPause);
    GameEventHandler::RemoveActionEvent(ApplicationLifecycleEventCode::OnApplicationQuit, this,
                                        &PromotionalPopupSO::OnAppQuit);
    PopupSO::OnDisable();
}

void PromotionalPopupSO::Reflect(engine::TypeBuilder<PromotionalPopupSO>& t) {
    t.Base<PopupSO>();
    t.Field("m_RequireOnlineTime", &PromotionalPopupSO::m_RequireOnlineTime).Private();
    t.Field("m_CooldownInSeconds", &PromotionalPopupSO::m_CooldownInSeconds).Private();
    t.Field("m_MaxFullPriceDisplayCount", &PromotionalPopupSO::m_MaxFullPriceDisplayCount).Private();
    t.Field("m_MaxDiscountDisplayCount", &PromotionalPopupSO::m_MaxDiscountDisplayCount).Private();
}

} // namespace Corvane::PopupManagement
