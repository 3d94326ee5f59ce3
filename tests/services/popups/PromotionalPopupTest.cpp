/*
 * Tests when a promotional popup may be shown: its cooldown, its separate caps for full-price and
 * discounted showings, and what survives a restart through the preference store. The fixture loads
 * the configuration, offer, screen and manager from inline content, fixes the wall clock and
 * advances game frames by hand, so cooldowns can be checked to the exact value. Showing an offer
 * raises its count and starts its cooldown, frames of a running manager count it down, and a pause
 * or quit event saves the rest with the time. A restart is played by unloading the content, moving
 * the clock and loading again.
 */
#include "tests/support/ContentTestSupport.h"

#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/events/GameEventHandler.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "items/rewards/LocalTicksText.h"
#include "services/ServicesTypes.h"
#include "services/popups/GlobalPopupConfigSO.h"
#include "services/popups/PopupManagementEventCode.h"
#include "services/popups/PopupManager.h"
#include "services/popups/PopupSO.h"
#include "services/popups/PromotionalPopup.h"
#include "services/popups/PromotionalPopupSO.h"
#include "ui/UiToolkitTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Corvane::PopupManagement;
using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::LogLevel;
using engine::Prefs;
using engine::TimeSpan;
using persistence_test::Asset;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

constexpr double k_Frame = 0.25; // exact in float, so cooldowns count down without rounding
// Ends each stored key of the offer, as in "PopupFullPriceDisplayCount_offer-guid"; the tests
// spell the keys out, so both have to change together.
constexpr const char* k_Guid = "offer-guid";

DateTime Noon() {
    return DateTime(2026, 12, 30, 12, 0, 0, DateTimeKind::Local);
}

// The settings a test can vary. A maximum of -1 means no cap, whereas 0 allows no showing; the
// cooldown is in seconds.
struct OfferFields {
    bool requireOnlineTime = true;
    float cooldown = 300.0f;
    int maxFullPrice = -1;
    int maxDiscount = -1;
};

// One promotional offer listed by the popup configuration, with a screen that hides on request, and
// a popup manager template. Frames are a quarter second; the wall clock is fixed at noon.
class PromotionalFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterServicesTypes();
        RegisterUiToolkitTypes();
        // The warning about an unreadable pause time is given once and then remembered across
        // tests, so it has to be armed again for the tests that count warnings.
        LocalTicksText::ResetWarnings();
        // Set before any content is loaded, because loading an offer compares the stored pause
        // time with the clock.
        Clock::SetFixed(Noon());
    }
    void TearDown() override {
        // Handlers registered by a test capture its local variables and must not outlive it.
        GameEventHandler::ClearAllActionEvents();
        Clock::Reset();
    }

    // What a start of the game loads: the configuration, the offer and its screen.
    PromotionalPopupSO& Load(const OfferFields& offer = {}) {
        // clang-format off
        persistence_test::LoadContent({
            {"resources/Corvane/GlobalPopupConfig.asset.json",
             R"({"type": "Corvane::PopupManagement::GlobalPopupConfigSO", "fields": {
                 "m_PredefinedPopupSOs": [{"$asset": "p/Offer"}]}})"},
            {"p/Offer.asset.json", R"({"type": "Corvane::PopupManagement::PromotionalPopupSO", "fields": {
                 "m_guid": ")" + std::string(k_Guid) + R"(", "m_PopupPrefab": {"$asset": "p/OfferScreen"},
                 "m_RequireOnlineTime": )" + (offer.requireOnlineTime ? "true" : "false") +
                 R"(, "m_CooldownInSeconds": )" + std::to_string(offer.cooldown) +
                 R"(, "m_MaxFullPriceDisplayCount": )" + std::to_string(offer.maxFullPrice) +
                 R"(, "m_MaxDiscountDisplayCount": )" + std::to_string(offer.maxDiscount) + "}}"},
            {"p/OfferScreen.template.json", R"({"object": {"name": "OfferScreen", "components": [
                 {"type": "Corvane::PopupManagement::Popup", "fields": {
                     "m_PopupSO": {"$asset": "p/Offer"}, "visibilityControllers": [{"$ref": "panel"}]}}],
                 "children": [{"name": "Panel", "id": "panel", "components": [
                     {"type": "SetActiveVisibilityAnimation", "id": "appear", "fields": {}},
                     {"type": "TweeningAnimationVisibility", "fields": {
                         "m_TweeningVisibilityAnimation": {"$ref": "appear"}}}]}]}})"},
            {"p/Manager.template.json", R"({"object": {"name": "PopupManager", "components": [
                 {"type": "Corvane::PopupManagement::PopupManager",
                  "fields": {"m_DuplicateAllow": true}}]}})"},
        });
        // clang-format on
        return Offer();
    }
    // Looks the offer up by its asset path. After Unload a test has to take a new reference, since
    // the earlier one belongs to the unloaded content.
    PromotionalPopupSO& Offer() { return Asset<PromotionalPopupSO>("p/Offer"); }

    // What an end of the game does to the content: every asset unloaded, the store read back.
    void Unload() {
        // The assets go first and the store is saved before it is read back, so values written
        // during the run are what the next Load sees.
        engine::AssetDatabase::UnloadAll();
        Prefs::Save();
        Prefs::Reload();
    }

    // The frame run here also counts as game time: an offer that is already cooling down loses a
    // quarter second by it.
    engine::SceneObject& StartManager() {
        engine::SceneObject& manager = engine::Instantiate(Asset<engine::ObjectTemplate>("p/Manager"));
        world.Step(1, k_Frame); // its first frame lists the offers
        return manager;
    }

    // Turns seconds into whole frames, so 10 seconds are 40 frames. The cast drops any remainder,
    // so use multiples of a quarter second.
    void RunSeconds(double seconds) { world.Step(static_cast<int>(seconds / k_Frame), k_Frame); }

    static void Raise(ApplicationLifecycleEventCode code, Payload payload = {}) {
        GameEventHandler::Invoke(code, payload);
    }

    // Counts the warnings logged in this test's world.
    int Warnings() { return static_cast<int>(world.log().Texts(LogLevel::Warning).size()); }

    engine::testing::World world;
};

TEST_F(PromotionalFixture, AFreshInstallIsAvailableAndEachShowingCoolsDownForRunningTime) {
    PromotionalPopupSO& offer = Load();
    StartManager();
    EXPECT_EQ(offer.displayCount(), 0);
    // An offer that was never shown starts with no cooldown, although its configured one is 300
    // seconds.
    EXPECT_EQ(offer.cooldownInSeconds(), 0.0f);
    EXPECT_TRUE(offer.EvaluateCondition());

    PopupManager::ShowAvailablePopups();
    // The showing is written to the store at once, without waiting for a pause or quit.
    EXPECT_EQ(Prefs::GetInt("PopupFullPriceDisplayCount_offer-guid"), 1);
    EXPECT_EQ(offer.cooldownInSeconds(), 300.0f);
    EXPECT_FALSE(offer.EvaluateCondition());
    PopupManager::EnqueueAvailablePopups();
    EXPECT_FALSE(PopupManager::Contains(&offer)) << "queued while cooling down";

    // Wall-clock time alone takes nothing off: only frames of the game do.
    Clock::Advance(TimeSpan::FromHours(3));
    // Three hours have passed on the wall clock, yet this frame takes off only its own quarter
    // second.
    world.Step(1, k_Frame);
    EXPECT_EQ(offer.cooldownInSeconds(), 300.0f - 0.25f);
    // Nor do frames while the game's time stands still.
    engine::Time::timeScale(0.0f);
    // These are 240 frames, but with the time scale at 0 each of them lasts no game time.
    RunSeconds(60);
    EXPECT_EQ(offer.cooldownInSeconds(), 300.0f - 0.25f);
    // Without this the frames below would take nothing off either.
    engine::Time::timeScale(1.0f);

    // From 299.75 this leaves 0.25, one frame short of availability.
    RunSeconds(299.5);
    EXPECT_EQ(offer.cooldownInSeconds(), 0.25f);
    EXPECT_FALSE(offer.EvaluateCondition());
    // The first of these 40 frames uses up the rest; the others show that the value does not go
    // below zero.
    RunSeconds(10);
    EXPECT_EQ(offer.cooldownInSeconds(), 0.0f) << "the tick stops at zero";
    EXPECT_TRUE(offer.EvaluateCondition());
    PopupManager::EnqueueAvailablePopups();
    EXPECT_TRUE(PopupManager::Contains(&offer));
}

TEST_F(PromotionalFixture, TheQueueShowsTheOfferAndItsCloseEndsTheRun) {
    PromotionalPopupSO& offer = Load();
    StartManager();
    int closed = 0;
    GameEventHandler::AddActionEvent(PopupManagementEventCode::OnLastPopupClosed,
                                     GameEventHandler::Action([&closed] { ++closed; }));
    PopupManager::ShowAvailablePopups();
    // The screen has been created from the offer's template by now, which is what Hide below acts
    // on.
    ASSERT_FALSE(offer.IsPopupNull());
    EXPECT_EQ(offer.displayCount(), 1);
    EXPECT_TRUE(PopupManager::GetPopupPriorityQueue().empty());
    offer.Hide();
    // The offer was the only one queued, so its close is also the last of the run.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(offer.displayCount(), 1) << "hiding counts nothing";
    // The second request finds the offer with its cooldown running and queues nothing, so the
    // count stays at 1.
    PopupManager::ShowAvailablePopups();
    EXPECT_EQ(offer.displayCount(), 1) << "shown again while cooling down";
}

// One pair of caps with the stored flag that picks between them; the cap of the other form must
// have no effect.
struct CapCase {
    const char* name;
    int maxFullPrice;
    int maxDiscount;
    int storedDiscountFlag; // the stored int; only 1 means discounted
    int allowedShowings;    // of at most 10 tried
};

class PromotionalCapTest : public PromotionalFixture, public ::testing::WithParamInterface<CapCase> {};

TEST_P(PromotionalCapTest, ShowsUpToTheCapOfTheFormOffered) {
    const CapCase& c = GetParam();
    // Stored before the content is loaded, as if an earlier run had left it there.
    Prefs::SetInt("PopupIsAbleToDiscount_offer-guid", c.storedDiscountFlag);
    // A cooldown of 0 leaves the caps as the only thing that can end the loop below.
    PromotionalPopupSO& offer =
        Load({.cooldown = 0.0f, .maxFullPrice = c.maxFullPrice, .maxDiscount = c.maxDiscount});
    const bool discounted = c.storedDiscountFlag == 1;
    EXPECT_EQ(offer.isAbleToDiscount(), discounted);
    EXPECT_EQ(offer.maxDisplayCount(), discounted ? c.maxDiscount : c.maxFullPrice);
    int shown = 0;
    // The bound of 10 ends the loop for uncapped offers, so an expected 10 means the offer never
    // refused.
    while (shown < 10 && offer.EvaluateCondition()) {
        offer.ShowImmediately();
        ++shown;
    }
    EXPECT_EQ(shown, c.allowedShowings);
    // Only the counter of the form on offer moves; the other stays at 0.
    EXPECT_EQ(offer.discountDisplayCount(), discounted ? shown : 0);
    EXPECT_EQ(offer.fullPriceDisplayCount(), discounted ? 0 : shown);
}

// With caps 2 and 1, flag 0 allows two full-price showings and flag 1 allows one discounted
// showing. Flag 2 falls back to full price and allows two again, because the flag is compared with
// 1 and not merely tested for being non-zero.
INSTANTIATE_TEST_SUITE_P(Caps, PromotionalCapTest,
                         ::testing::Values(CapCase{"NoCaps", -1, -1, 0, 10},
                                           CapCase{"FullPriceTwo", 2, 1, 0, 2},
                                           CapCase{"DiscountOne", 2, 1, 1, 1},
                                           CapCase{"FullPriceZero", 0, -1, 0, 0},
                                           CapCase{"DiscountUncapped", 0, -1, 1, 10},
                                           CapCase{"FlagTwoIsNotDiscounted", 2, 1, 2, 2},
                                           CapCase{"NegativeFlagIsNotDiscounted", 3, 0, -1, 3}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PromotionalFixture, EachFormCountsApartAndResetDataForgetsBoth) {
    PromotionalPopupSO& offer = Load({.cooldown = 0.0f, .maxFullPrice = 2, .maxDiscount = 1});
    offer.Show();
    offer.Show();
    EXPECT_FALSE(offer.EvaluateCondition()) << "a third full-price showing";
    // Switching the form writes the flag to the store at once, and it makes the offer available
    // again because the discount counter is still at 0.
    offer.isAbleToDiscount(true);
    EXPECT_EQ(Prefs::GetInt("PopupIsAbleToDiscount_offer-guid"), 1);
    EXPECT_TRUE(offer.EvaluateCondition());
    offer.Show();
    EXPECT_FALSE(offer.EvaluateCondition());
    EXPECT_EQ(offer.discountDisplayCount(), 1);
    EXPECT_EQ(offer.fullPriceDisplayCount(), 2);
    // Going back to full price finds the old count of 2 still at its cap, so switching forms does
    // not renew any showings.
    offer.isAbleToDiscount(false);
    EXPECT_FALSE(offer.EvaluateCondition());

    // Together with the two counters above, these calls make sure all four keys exist before the
    // reset, so their absence afterwards proves they were removed.
    offer.persistentCooldownInSeconds(12.0f);
    offer.isAbleToDiscount(true);
    offer.ResetData();
    for (const char* key :
         {"PopupPersistentCooldownInSeconds_offer-guid", "PopupIsAbleToDiscount_offer-guid",
          "PopupDiscountDisplayCount_offer-guid", "PopupFullPriceDisplayCount_offer-guid"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    }
    EXPECT_FALSE(offer.isAbleToDiscount());
    // With the flag gone the offer is back at full price, and with the counter gone it is below
    // its cap of 2.
    EXPECT_TRUE(offer.EvaluateCondition());
}

TEST_F(PromotionalFixture, CountersAreKeptPerGuid) {
    PromotionalPopupSO& offer = Load({.cooldown = 0.0f});
    offer.Show();
    // A count stored under another guid must not leak into this offer's count.
    Prefs::SetInt("PopupFullPriceDisplayCount_other-guid", 7);
    EXPECT_EQ(offer.fullPriceDisplayCount(), 1);
    Unload();
    // The count comes back from the store, as the asset that was shown has been unloaded.
    EXPECT_EQ(Load().fullPriceDisplayCount(), 1) << "the count of the last run";
}

// The expected cooldown may be negative: when offline time counts, loading subtracts the time away
// without stopping at zero.
struct RestartCase {
    const char* name;
    bool requireOnlineTime;
    TimeSpan away;
    float cooldownAtStart; // after the restart, before any frame
};

class PromotionalRestartTest : public PromotionalFixture,
                               public ::testing::WithParamInterface<RestartCase> {};

TEST_P(PromotionalRestartTest, TheCooldownLeftAtQuitComesBackLessTimeAwayWhenOfflineCounts) {
    const RestartCase& c = GetParam();
    const OfferFields fields{.requireOnlineTime = c.requireOnlineTime};
    PromotionalPopupSO& offer = Load(fields);
    StartManager();
    // Shown after the manager's first frame, so that frame takes nothing off and 300 - 240 leaves
    // exactly 60.
    offer.Show();
    RunSeconds(240);
    ASSERT_EQ(offer.cooldownInSeconds(), 60.0f);
    // Quitting saves both halves of the calculation: the seconds left and the moment, kept as a
    // tick count in text form.
    Raise(ApplicationLifecycleEventCode::OnApplicationQuit);
    EXPECT_EQ(Prefs::GetFloat("PopupPersistentCooldownInSeconds_offer-guid"), 60.0f);
    EXPECT_EQ(Prefs::GetString("LastAppPauseTimeTicks"), std::to_string(Noon().Ticks()));
    Unload();

    // The clock moves between unloading and loading, so the next Load sees this span as time away.
    Clock::Advance(c.away);
    PromotionalPopupSO& restarted = Load(fields);
    EXPECT_FLOAT_EQ(restarted.cooldownInSeconds(), c.cooldownAtStart);
    // A cooldown at or below zero makes the offer available even before the first tick has raised
    // it to zero.
    EXPECT_EQ(restarted.EvaluateCondition(), c.cooldownAtStart <= 0.0f);
    StartManager();
    EXPECT_GE(restarted.cooldownInSeconds(), 0.0f) << "a cooldown below zero is raised by the next tick";
    // The list of offers is static and outlives the managers, so a stale entry would show up here
    // as a second one.
    EXPECT_EQ(PopupManager::GetPromotionalPopupSOs().size(), 1u) << "the unloaded offer left the list";
    EXPECT_EQ(Warnings(), 0);
}

// Two hours away give 60 - 7200 = -7140, and half a minute gives 60 - 30 = 30. When online time is
// required the same two hours change nothing, and a span of -5 hours leaves the 60 instead of
// lengthening the wait.
INSTANTIATE_TEST_SUITE_P(
    Restarts, PromotionalRestartTest,
    ::testing::Values(RestartCase{"OfflineCountsTwoHoursClearIt", false, TimeSpan::FromHours(2),
                                  60.0f - 7200.0f},
                      RestartCase{"OfflineCountsHalfAMinute", false, TimeSpan::FromSeconds(30), 30.0f},
                      RestartCase{"OnlineOnlyKeepsTheMinute", true, TimeSpan::FromHours(2), 60.0f},
                      // Local time running backwards (clock set back, a flight west) adds nothing.
                      RestartCase{"ClockSetBackAddsNothing", false, TimeSpan::FromHours(-5), 60.0f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(PromotionalFixture, NoStoredPauseTimeReadsAsTheEarliestMoment) {
    Prefs::SetFloat("PopupPersistentCooldownInSeconds_offer-guid", 60.0f);
    EXPECT_EQ(GlobalPopupConfigSO::lastAppPauseTimeTicks(), "0");
    // The pause time "0" is the earliest date there is, so the time away is enormous and more than
    // covers the 60 seconds.
    EXPECT_LT(Load({.requireOnlineTime = false}).cooldownInSeconds(), 0.0f);
    EXPECT_EQ(Warnings(), 0) << "the default text is a tick count";
}

// A payload sent with the pause event, and whether it has to be taken as a pause.
struct PauseCase {
    const char* name;
    Payload payload;
    bool stores;
};

class PromotionalPauseTest : public PromotionalFixture, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PromotionalPauseTest, OnlyAPauseStoresTheCooldownAndThePauseTime) {
    PromotionalPopupSO& offer = Load();
    offer.cooldownInSeconds(42.0f);
    // Moves the clock off noon, so the stored time must come from the moment of the pause and not
    // from when the offer was loaded.
    Clock::Advance(TimeSpan::FromMinutes(5));
    Raise(ApplicationLifecycleEventCode::OnApplicationPause, GetParam().payload);
    EXPECT_EQ(Prefs::HasKey("PopupPersistentCooldownInSeconds_offer-guid"), GetParam().stores);
    // An absent key reads as 0, which is why the key itself is checked first.
    EXPECT_EQ(Prefs::GetFloat("PopupPersistentCooldownInSeconds_offer-guid"),
              GetParam().stores ? 42.0f : 0.0f);
    const DateTime expected = GetParam().stores ? Noon().AddMinutes(5) : DateTime::MinValue;
    EXPECT_EQ(GlobalPopupConfigSO::lastAppPauseTime().Ticks(), expected.Ticks());
}

// Only a boxed bool that is true counts as a pause. The text "true", the number 1 and a missing
// value are ignored without an error.
INSTANTIATE_TEST_SUITE_P(Payloads, PromotionalPauseTest,
                         ::testing::Values(PauseCase{"Pause", {engine::Boxed(true)}, true},
                                           PauseCase{"Resume", {engine::Boxed(false)}, false},
                                           PauseCase{"Empty", {}, false},
                                           PauseCase{"TextTrue", {engine::Boxed(std::string("true"))}, false},
                                           PauseCase{"IntOne", {engine::Boxed(1)}, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PromotionalFixture, APauseAndResumeWithinARunTakesNothingOff) {
    PromotionalPopupSO& offer = Load({.requireOnlineTime = false});
    StartManager();
    offer.Show();
    Raise(ApplicationLifecycleEventCode::OnApplicationPause, {engine::Boxed(true)});
    Clock::Advance(TimeSpan::FromHours(2));
    Raise(ApplicationLifecycleEventCode::OnApplicationPause, {engine::Boxed(false)});
    // Time away is taken off when an offer is loaded, not when the game resumes, so two hours in
    // the background leave the full 300 even though offline time counts for this offer.
    EXPECT_EQ(offer.cooldownInSeconds(), 300.0f);
    EXPECT_EQ(GlobalPopupConfigSO::lastAppPauseTime().Ticks(), Noon().Ticks()) << "a resume stores no time";
    RunSeconds(100);
    Raise(ApplicationLifecycleEventCode::OnApplicationPause, {engine::Boxed(true)});
    // The 100 seconds of frames since then are off the saved value: 300 - 100 = 200.
    EXPECT_EQ(Prefs::GetFloat("PopupPersistentCooldownInSeconds_offer-guid"), 200.0f);
}

TEST_F(PromotionalFixture, AnUnloadedOfferNoLongerHearsTheLifecycle) {
    PromotionalPopupSO& offer = Load();
    offer.cooldownInSeconds(42.0f);
    // Unloading has to remove the offer's event handlers as well; otherwise the quit below would
    // still save the 42 seconds.
    Unload();
    Raise(ApplicationLifecycleEventCode::OnApplicationQuit);
    EXPECT_FALSE(Prefs::HasKey("PopupPersistentCooldownInSeconds_offer-guid"));
    EXPECT_FALSE(Prefs::HasKey("LastAppPauseTimeTicks"));
}

struct BadTicksCase {
    const char* name;
    const char* stored;
};

class PromotionalBadPauseTimeTest : public PromotionalFixture,
                                    public ::testing::WithParamInterface<BadTicksCase> {};

// Reading such a text gives tick 0, the same as having no pause time, and logs a warning that is
// not repeated by later reads or loads.
TEST_P(PromotionalBadPauseTimeTest, AStoredPauseTimeThatIsNoTickCountMeansNoneWithOneWarning) {
    Prefs::SetString("LastAppPauseTimeTicks", GetParam().stored);
    Prefs::SetFloat("PopupPersistentCooldownInSeconds_offer-guid", 60.0f);
    EXPECT_EQ(GlobalPopupConfigSO::lastAppPauseTime().Ticks(), 0);
    // The second read returns the same value and must not add a second warning.
    EXPECT_EQ(GlobalPopupConfigSO::lastAppPauseTime().Ticks(), 0);
    PromotionalPopupSO& offer = Load({.requireOnlineTime = false});
    EXPECT_LT(offer.cooldownInSeconds(), 0.0f) << "no pause time clears the cooldown";
    EXPECT_TRUE(offer.EvaluateCondition());
    Unload();
    // Loads the offer once more, as after a restart; the warning count below still has to be 1.
    Load({.requireOnlineTime = false});
    const auto warnings = world.log().Texts(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("LastAppPauseTimeTicks"), std::string::npos) << warnings[0];
    // The next pause writes a sound value again.
    Raise(ApplicationLifecycleEventCode::OnApplicationPause, {engine::Boxed(true)});
    EXPECT_EQ(GlobalPopupConfigSO::lastAppPauseTime().Ticks(), Noon().Ticks());
}

// Each text fails in its own way: not a number, below zero, not whole, past the last date, or too
// large even for an unsigned 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Texts, PromotionalBadPauseTimeTest,
                         ::testing::Values(BadTicksCase{"Empty", ""}, BadTicksCase{"Words", "yesterday"},
                                           BadTicksCase{"Negative", "-1"}, BadTicksCase{"Fraction", "12.5"},
                                           BadTicksCase{"PastTheLastDate", "3155378976000000000"},
                                           BadTicksCase{"Beyond64Bits", "99999999999999999999"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PromotionalFixture, EveryManagerListsTheOfferOnceSoItCoolsAtGameSpeed) {
    PromotionalPopupSO& offer = Load();
    // Shown before the manager exists, so the manager's first frame already counts: 300 - 0.25 -
    // 10 = 289.75.
    offer.Show();
    engine::SceneObject& first = StartManager();
    RunSeconds(10);
    EXPECT_EQ(offer.cooldownInSeconds(), 300.0f - 0.25f - 10.0f);
    // The menu scene comes back with a new manager.
    engine::DestroyImmediate(first);
    StartManager();
    // The list outlives the destroyed manager, and the new one must not add the offer a second
    // time.
    ASSERT_EQ(PopupManager::GetPromotionalPopupSOs().size(), 1u);
    EXPECT_EQ(PopupManager::GetPromotionalPopupSOs()[0].get(), &offer);
    // Read after StartManager, whose frame takes a quarter second off, so the comparison covers
    // just the 10 seconds.
    const float before = offer.cooldownInSeconds();
    RunSeconds(10);
    EXPECT_EQ(offer.cooldownInSeconds(), before - 10.0f);
    // A second manager alive beside it (duplicates allowed) does not tick it again.
    StartManager();
    const float withTwo = offer.cooldownInSeconds();
    RunSeconds(10);
    // If each manager ticked the offer, 20 seconds would be gone instead of 10.
    EXPECT_EQ(offer.cooldownInSeconds(), withTwo - 10.0f);
    EXPECT_EQ(PopupManager::GetPromotionalPopupSOs().size(), 1u);
}

TEST_F(PromotionalFixture, OnlyPromotionalPopupsAreListedAndCountAsPromotional) {
    Load();
    StartManager();
    EXPECT_TRUE(Offer().isPromotional());
    // A popup asset made directly, outside the configuration, to show that the base type is not
    // promotional.
    PopupSO plain;
    EXPECT_FALSE(plain.isPromotional());
    ASSERT_EQ(PopupManager::GetPromotionalPopupSOs().size(), 1u);
}

TEST_F(PromotionalFixture, AScreenReadsItsOfferOnlyWhenTheAssetIsOfThatType) {
    PromotionalPopupSO& offer = Load();
    PopupSO plain;
    engine::SceneObject& object = engine::SceneObject::Create("Screen");
    // The screen is added without content, so it starts with no popup asset and the getter returns
    // null.
    auto* screen = object.AddComponent<PromotionalPopup<PromotionalPopupSO>>();
    EXPECT_EQ(screen->GetPromotionalPopupSO(), nullptr) << "no asset";
    // The asset is set but is not a promotional one, so the getter answers null instead of handing
    // out an object of the wrong type.
    screen->popupSO(&plain);
    EXPECT_EQ(screen->GetPromotionalPopupSO(), nullptr) << "a plain popup asset";
    screen->popupSO(&offer);
    EXPECT_EQ(screen->GetPromotionalPopupSO(), &offer);
}

} // namespace
