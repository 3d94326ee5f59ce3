#pragma once
#include "core/events/ParamEvent.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "services/popups/PopupSO.h"

#include <string>
#include <string_view>

namespace Corvane::PopupManagement {

// A popup that offers something: after each showing it waits out a cooldown, and it is shown at most
// a capped number of times, counted apart for its full-price and its discounted form. Its counters and
// the cooldown left at the last pause or quit are kept in the preference store under its guid. The
// popup manager ticks the cooldown every frame. With m_RequireOnlineTime off, time spent away from the
// game (since the pause time the popup configuration kept) also counts, once per load of the asset.
class PromotionalPopupSO : public PopupSO {
public:
    static constexpr std::string_view k_PersistentCooldownKeyPrefix = "PopupPersistentCooldownInSeconds_";
    static constexpr std::string_view k_IsAbleToDiscountKeyPrefix = "PopupIsAbleToDiscount_";
    static constexpr std::string_view k_DiscountDisplayCountKeyPrefix = "PopupDiscountDisplayCount_";
    static constexpr std::string_view k_FullPriceDisplayCountKeyPrefix = "PopupFullPriceDisplayCount_";

    // The cooldown left when the game last paused or quit.
    virtual float persistentCooldownInSeconds() const;
    virtual void persistentCooldownInSeconds(float seconds);
    // The cooldown left now; zero or below means ready.
    virtual float cooldownInSeconds() const { return m_RemainingCooldownInSeconds; }
    virtual void cooldownInSeconds(float seconds) { m_RemainingCooldownInSeconds = seconds; }
    // The cap of the form shown now; negative means none.
    virtual int maxDisplayCount() const;
    virtual bool isAbleToDiscount() const;
    virtual void isAbleToDiscount(bool value);
    virtual int discountDisplayCount() const;
    virtual void discountDisplayCount(int count);
    virtual int fullPriceDisplayCount() const;
    virtual void fullPriceDisplayCount(int count);
    // The counter of the form shown now.
    virtual int displayCount() const;
    virtual void displayCount(int count);

    // Bus handlers: [pause status] of a pause or resume; quit.
    virtual void OnAppPause(const Tessarine::Events::Payload& parameters);
    virtual void OnAppQuit();
    // One frame of scaled time off the cooldown, never below zero.
    virtual void Update();
    // Forgets the stored counters, discount flag and cooldown of this popup.
    virtual void ResetData();

    bool isPromotional() const override { return true; }
    bool EvaluateCondition() override;
    void Show() override;
    void ShowImmediately() override;

    bool requireOnlineTime() const noexcept { return m_RequireOnlineTime; }
    float configuredCooldownInSeconds() const noexcept { return m_CooldownInSeconds; }

    static void Reflect(engine::TypeBuilder<PromotionalPopupSO>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string Key(std::string_view prefix) const { return std::string(prefix) + guid(); }
    void CountShowing();

    bool m_RequireOnlineTime = true;
    float m_CooldownInSeconds = 0.0f;
    int m_MaxFullPriceDisplayCount = -1;
    int m_MaxDiscountDisplayCount = -1;
    float m_RemainingCooldownInSeconds = 0.0f;
};

} // namespace Corvane::PopupManagement
