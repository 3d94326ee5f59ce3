#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/TimeSpan.h"
#include "engine/object/Ref.h"
#include "gacha/dock/GachaPackDockTypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace GachaSystem::Core {
class GachaPack;
} // namespace GachaSystem::Core

// One slot of the pack dock. Saved: the start of the unlock (local ticks as decimal text), the pack's
// guid and unlock duration, and the state; the pack itself and the fill-animation flag live only in
// memory. Times are the device's local wall-clock time (engine::DateTime::Now), so an unlock runs on
// while the game is closed; a change of time zone shifts a running unlock.
class GachaPackDockSlot {
public:
    using State_t = GachaPackDockSlotState;

    GachaPackDockSlot() = default;
    GachaPackDockSlot(const GachaPackDockSlot&) = delete;
    GachaPackDockSlot& operator=(const GachaPackDockSlot&) = delete;
    virtual ~GachaPackDockSlot() = default;

    engine::Event<State_t, State_t> OnStateChanged;

    virtual GachaSystem::Core::GachaPack* GachaPack() const { return gachaPack.get(); }
    // A pack also sets the saved guid and duration; none sets them to none and -1.
    virtual void GachaPack(engine::Ref<GachaSystem::Core::GachaPack> pack);
    virtual bool HasPlayedFillAnim() const { return hasPlayedFillAnim; }
    virtual void HasPlayedFillAnim(bool value) { hasPlayedFillAnim = value; }
    // The saved start; ArgumentError when it is not a tick count (see TryStartUnlockTime).
    virtual engine::DateTime StartUnlockTime() const;
    virtual void StartUnlockTime(engine::DateTime value);
    // The saved start, none when the text is not a tick count within the date range.
    std::optional<engine::DateTime> TryStartUnlockTime() const;
    // The pack's duration minus the interval; negative once the time is up.
    virtual engine::TimeSpan remainingTimeFromSeconds() const;
    // Local now minus the start.
    virtual engine::TimeSpan Interval() const;
    // Strictly more time passed than the pack takes.
    virtual bool CanGetReward() const;
    // At most one video's worth left: the remaining time while unlocking, else the whole duration.
    virtual bool CanOpenNowByAds() const;
    virtual State_t State() const { return state; }
    // Nothing for the current state; Empty clears the pack; then OnStateChanged(old, new).
    virtual void SetState(State_t value);

    const std::string& startUnlockTimeText() const noexcept { return startUnlockTime; }
    const std::optional<std::string>& gachaPackGUIDText() const noexcept { return gachaPackGUID; }
    int32_t gachaPackUnlockedDurationValue() const noexcept { return gachaPackUnlockedDuration; }

    static void Reflect(engine::TypeBuilder<GachaPackDockSlot>& t);

private:
    int32_t Duration() const;

    engine::Ref<GachaSystem::Core::GachaPack> gachaPack;
    bool hasPlayedFillAnim = true;
    std::string startUnlockTime;
    std::optional<std::string> gachaPackGUID;
    int32_t gachaPackUnlockedDuration = -1;
    State_t state = State_t::Empty;
};
