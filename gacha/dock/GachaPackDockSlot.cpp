/*
 * Holds one dock slot's pack, state and unlock clock. Nothing counts down: the start is stored as
 * ticks, and the time passed and the time left are worked out from the current clock at each call.
 * The timing methods therefore need a readable start, which has to be set before the slot is
 * treated as unlocking. Setting the pack refreshes the saved guid and duration, and SetState
 * reports changes to listeners.
 */
#include "gacha/dock/GachaPackDockSlot.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "gacha/GachaPack.h"

#include <charconv>

void GachaPackDockSlot::GachaPack(engine::Ref<GachaSystem::Core::GachaPack> pack) {
    gachaPack = std::move(pack);
    if (GachaSystem::Core::GachaPack* live = gachaPack.get()) {
        gachaPackGUID = live->guid();
        // A snapshot: a later change to the pack's own duration does not reach this field.
        gachaPackUnlockedDuration = live->UnlockedDuration();
    } else {
        gachaPackGUID.reset();
        gachaPackUnlockedDuration = -1;
    }
}

std::optional<engine::DateTime> GachaPackDockSlot::TryStartUnlockTime() const {
    int64_t ticks = 0;
    const char* first = startUnlockTime.data();
    const char* last = first + startUnlockTime.size();
    const auto [end, error] = std::from_chars(first, last, ticks);
    // The whole text must be a number: empty text fails to parse, and "12a" stops before the end.
    if (error != std::errc() || end != last || ticks < 0 || ticks > engine::DateTime::MaxTicks)
        return std::nullopt;
    return engine::DateTime(ticks, engine::DateTimeKind::Local);
}

engine::DateTime GachaPackDockSlot::StartUnlockTime() const {
    if (std::optional<engine::DateTime> start = TryStartUnlockTime()) return *start;
    throw engine::ArgumentError("The start of the unlock \"" + startUnlockTime + "\" is not a tick count");
}

void GachaPackDockSlot::StartUnlockTime(engine::DateTime value) {
    startUnlockTime = std::to_string(value.Ticks());
}

int32_t GachaPackDockSlot::Duration() const {
    const GachaSystem::Core::GachaPack* pack = gachaPack.get();
    // Without a pack the unlock takes no time.
    return pack != nullptr ? pack->UnlockedDuration() : 0;
}

engine::TimeSpan GachaPackDockSlot::Interval() const {
    return engine::DateTime::Now() - StartUnlockTime();
}

engine::TimeSpan GachaPackDockSlot::remainingTimeFromSeconds() const {
    return engine::TimeSpan::FromSeconds(static_cast<double>(Duration()) - Interval().TotalSeconds());
}

bool GachaPackDockSlot::CanGetReward() const {
    return Interval().TotalSeconds() > static_cast<double>(Duration());
}

bool GachaPackDockSlot::CanOpenNowByAds() const {
    // A waiting slot may have no start, so its whole duration counts. With 10800 seconds and 3600
    // passed, 7200 are left and the answer is yes; one second earlier it is no.
    const double left = state == State_t::Unlocking ? remainingTimeFromSeconds().TotalSeconds()
                                                    : static_cast<double>(Duration());
    return left <= static_cast<double>(GachaPackDockConfigs::UNLOCK_TIME_PER_RV);
}

void GachaPackDockSlot::SetState(State_t value) {
    if (value == state) return;
    const State_t old = state;
    state = value;
    if (value == State_t::Empty) GachaPack({});
    // Raised last, so listeners already see the new state and, for Empty, no pack.
    OnStateChanged.Invoke(old, value);
}

void GachaPackDockSlot::Reflect(engine::TypeBuilder<GachaPackDockSlot>& t) {
    t.Field("startUnlockTime", &GachaPackDockSlot::startUnlockTime);
    t.Field("gachaPackGUID", &GachaPackDockSlot::gachaPackGUID);
    t.Field("gachaPackUnlockedDuration", &GachaPackDockSlot::gachaPackUnlockedDuration);
    t.Field("state", &GachaPackDockSlot::state);
}
