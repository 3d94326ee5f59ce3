/*
 * Drives complete pack openings through the event bus and checks the states passed, the money
 * credited, the texts, the sounds and the summary grid. A screen test first builds the screen,
 * then sends a request, then mixes simulated frames with button presses and reads the outcome from
 * the fixture. BuildScreen has to come before any pack is made, because a pack takes the bag
 * template that BuildScreen creates. Presses change the state at once while timed changes need
 * frames, so several tests step to just before a limit and then just past it.
 */
#include "tests/gacha/unpack/UnpackTestSupport.h"

#include "items/ItemManagementEventCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace unpack_test;
using Trace = std::vector<std::string>;

namespace {

constexpr CurrencyType S = CurrencyType::Standard;
constexpr CurrencyType P = CurrencyType::Premium;

class PackOpening : public UnpackFixture {
protected:
    // Makes a new pack asset on each call, rolling two cards: 50 Standard and 7 Premium. Pack
    // reads bagPrefab, so call this after BuildScreen.
    OpenPackAnimationSM::PackList OnePack() { return {engine::Ref<GachaPack>(&Pack({{50, S}, {7, P}}))}; }
    // Needs the card view that the ShowingCard state makes, so that state must have been reached.
    // The reference cast throws std::bad_cast if the view's transform is not a RectTransform.
    engine::RectTransform& CardViewRect() const {
        return dynamic_cast<engine::RectTransform&>(showing->cardControllerInstance()->transform());
    }
};

TEST_F(PackOpening, APackOpensEndToEnd) {
    BuildScreen();
    Request(std::nullopt, OnePack());
    EXPECT_FLOAT_EQ(coins->value(), 50) << "credited before the first frame";
    EXPECT_FLOAT_EQ(gems->value(), 7);
    EXPECT_TRUE(screen->activeSelf());
    int subPackStarts = 0;
    // Registered after the request and still counted once, so the event is raised while the frames
    // run, not inside Request.
    Tessarine::Events::GameEventHandler::AddActionEvent(
        UnpackEventCode::OnOpenSubPackStart,
        Tessarine::Events::GameEventHandler::Action([&] { ++subPackStarts; }));
    DriveToDone();
    // Two rolled cards give two rounds of CardFlyingUp and ShowingCard. CardDropDown and OfferBag
    // are absent because the request holds neither loose cards nor offers.
    EXPECT_EQ(trace, (Trace{"Preparing", "DropBag", "WaitForOpen", "CardFlyingUp", "ShowingCard",
                            "CardFlyingUp", "ShowingCard", "Summary", "End"}));
    // Drop and the first Shake belong to the closed bag, as the skip test ends with just those
    // two. Each card then adds Open and Flip, and one more Shake comes between the cards.
    EXPECT_EQ(Sounds(), (Trace{"Drop", "Shake", "Open", "Flip", "Shake", "Open", "Flip"}));
    EXPECT_EQ(subPackStarts, 1);
    engine::Animator& animator = PackAnimator();
    EXPECT_FLOAT_EQ(animator.GetFloat("OpenSpeed"), 3.0f);
    // The template's animator controller has parameters but no transitions that could use up a
    // trigger, so one set earlier in the opening still reads true here.
    for (const char* trigger : {"DropBox", "FirstOpen", "Open"})
        EXPECT_TRUE(animator.GetBool(trigger)) << trigger;
    EXPECT_EQ(remaining->text(), "0");
    EXPECT_EQ(doneCount, 1);
    EXPECT_EQ(done, controller->SubPackInfos());
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(controller->isRunning());
    EXPECT_FLOAT_EQ(coins->value(), 50) << "the animation grants nothing more";
}

TEST_F(PackOpening, LooseCardsThenTwoPacks) {
    BuildScreen();
    // This request makes three sub-packs: the two loose cards together, then one for each pack.
    // The sums are 3 + 10 + 20 = 33 Standard and 4 Premium.
    Request(OpenPackAnimationSM::CardList{Coins(3), Coins(4, P)},
            OpenPackAnimationSM::PackList{engine::Ref<GachaPack>(&Pack({{10, S}}, "Great")),
                                          engine::Ref<GachaPack>(&Pack({{20, S}}, "Ultra"))});
    EXPECT_FLOAT_EQ(coins->value(), 33);
    EXPECT_FLOAT_EQ(gems->value(), 4);
    // Three sub-packs run back to back, so the limit is twice the default 30 seconds.
    DriveToDone(60.0f);
    // Each sub-pack begins at Preparing and closes with its own Summary; End comes once, after the
    // last of them.
    EXPECT_EQ(trace, (Trace{"Preparing", "CardDropDown", "ShowingCard", "CardDropDown", "ShowingCard",
                            "Summary", "Preparing", "DropBag", "WaitForOpen", "CardFlyingUp", "ShowingCard",
                            "Summary", "Preparing", "DropBag", "WaitForOpen", "CardFlyingUp", "ShowingCard",
                            "Summary", "End"}));
    EXPECT_EQ(doneCount, 1);
    // Neither name contains a dash, so the whole name is shown, and the free label reads Free all
    // the same.
    EXPECT_EQ(packName->text(), "Ultra");
    EXPECT_EQ(freeText->text(), "Free");
}

TEST_F(PackOpening, PackNamesSplitOnTheDash) {
    BuildScreen();
    Request(std::nullopt, OnePack()); // "Classic - Free"
    ASSERT_TRUE(StepUntil("WaitForOpen"));
    EXPECT_EQ(packName->text(), "Classic");
    EXPECT_TRUE(packName->sceneObject().activeSelf());
    EXPECT_EQ(freeText->text(), "Free");
    EXPECT_TRUE(freeText->sceneObject().activeSelf());
    EXPECT_TRUE(skip->sceneObject().activeSelf());
}

TEST_F(PackOpening, TheDropLastsItsTimeFromTheEntry) {
    BuildScreen();
    Request(std::nullopt, OnePack());
    // One frame carries the machine from Preparing into DropBag, so the drop time is measured from
    // here.
    world.Step();
    ASSERT_EQ(Current(), "DropBag");
    // k_Drop is 0.5, so the two checks fall at 0.45 s and 0.55 s, about three frames either side
    // of the limit.
    world.StepSeconds(k_Drop - 0.05f);
    EXPECT_EQ(Current(), "DropBag");
    world.StepSeconds(0.1f);
    EXPECT_EQ(Current(), "WaitForOpen");
}

TEST_F(PackOpening, ATapInFlightShowsTheCardAtOnce) {
    BuildScreen();
    Request(std::nullopt, OnePack());
    ASSERT_TRUE(StepUntil("WaitForOpen"));
    Tap();
    ASSERT_EQ(Current(), "CardFlyingUp");
    world.Step();
    // After one frame the effect still stands well short of its end at (0, k_CardY), which proves
    // that the next tap interrupts the flight rather than finding it over.
    const engine::Vector2 inFlight = flyingUp->cardFXRect()->anchoredPosition();
    EXPECT_GT(engine::Vector2::Distance(inFlight, engine::Vector2(0, CardFlyingUpStateSO::k_CardY)), 1.0f);
    Tap();
    EXPECT_EQ(Current(), "ShowingCard") << "one tap, one step: the next state's events do not take it";
}

TEST_F(PackOpening, TheFirstCardLeavesAfterPointFourSecondsTheNextAfterPointSeven) {
    BuildScreen();
    Request(std::nullopt, OnePack());
    ASSERT_TRUE(StepUntil("WaitForOpen"));
    // The height at which the effect rests until its delay runs out, startYOffset below k_CardY.
    const float start = CardFlyingUpStateSO::k_CardY - flyingUp->startYOffset;
    // The first pass checks at 0.35 s and 0.45 s, the second at 0.65 s and 0.75 s. The same Tap
    // opens the pack on the first pass and leaves ShowingCard on the second.
    for (const float delay : {0.4f, 0.7f}) {
        Tap();
        ASSERT_EQ(Current(), "CardFlyingUp");
        EXPECT_FLOAT_EQ(PackAnimator().GetFloat("OpenSpeed"), 1.0f);
        world.StepSeconds(delay - 0.05f);
        EXPECT_FLOAT_EQ(flyingUp->cardFXRect()->anchoredPosition().y, start) << delay;
        world.StepSeconds(0.1f);
        EXPECT_GT(flyingUp->cardFXRect()->anchoredPosition().y, start) << delay;
        ASSERT_TRUE(StepUntil("ShowingCard"));
        EXPECT_FLOAT_EQ(PackAnimator().GetFloat("OpenSpeed"), 3.0f);
        // Longer than the minimum time of ShowingCard, so the tap at the top of the next pass is
        // accepted.
        world.StepSeconds(1.1f);
    }
}

TEST_F(PackOpening, ShowingCardWaitsForItsTimeAndTheView) {
    BuildScreen();
    Request(std::nullopt, OnePack());
    // The left side runs up to ten seconds without a tap. If the pack is still waiting then, the
    // right side taps it open; the comma operators discard the earlier results, so the last
    // StepUntil alone decides.
    ASSERT_TRUE(StepUntil("ShowingCard", 10.0f) ||
                (StepUntil("WaitForOpen"), Tap(), StepUntil("ShowingCard")));
    world.StepSeconds(0.5f);
    Tap();
    EXPECT_EQ(Current(), "ShowingCard") << "before the minimum";
    // At 0.5 + 0.6 = 1.1 s the minimum time has passed. The view is then marked as unfinished by
    // hand, so the view alone can hold the next tap back.
    world.StepSeconds(0.6f);
    showing->cardControllerInstance()->IsAnimationEnded(false);
    Tap();
    EXPECT_EQ(Current(), "ShowingCard") << "the view is still animating";
    showing->cardControllerInstance()->IsAnimationEnded(true);
    Tap();
    EXPECT_EQ(Current(), "CardFlyingUp") << "a card is left";
}

TEST_F(PackOpening, SkippingAClosedPackOpensItInTheSummary) {
    BuildScreen();
    Request(std::nullopt, OnePack());
    ASSERT_TRUE(StepUntil("WaitForOpen"));
    // The state changes inside the press, with no frame in between.
    skip->Press();
    EXPECT_EQ(Current(), "Summary");
    EXPECT_TRUE(PackAnimator().GetBool("FirstOpen"));
    // The template's light loops and has playOnAwake off, so playing here means that the skip or
    // an earlier step started it and it has not run out.
    EXPECT_TRUE(controller->PackInstance()->LightFX()->isPlaying());
    EXPECT_EQ(Sounds(), (Trace{"Drop", "Shake"}));
    EXPECT_EQ(remaining->text(), "2") << "the groups were never shown";
}

TEST_F(PackOpening, TheSummaryCountsItsTimeFromBeingShown) {
    BuildScreen();
    Request(std::nullopt, OnePack());
    ASSERT_TRUE(StepUntil("WaitForOpen"));
    skip->Press();
    // Shown after 0.2 s + the 0.3 s fade; 1.4 s from the entry is 0.9 s shown.
    world.StepSeconds(1.4f);
    ASSERT_TRUE(summary->summaryUIInstance()->sceneObject().activeSelf());
    Tap();
    EXPECT_EQ(Current(), "Summary");
    // 1.4 + 0.15 = 1.55 s from the entry is 1.05 s shown, which is enough where 0.9 s was not.
    world.StepSeconds(0.15f);
    Tap();
    EXPECT_EQ(Current(), "End");
    EXPECT_EQ(doneCount, 1);
}

TEST_F(PackOpening, LooseCardsLoopThroughTheDropDown) {
    BuildScreen();
    Request(Items(3), std::nullopt);
    std::vector<std::string> counts;
    // The tap has to leave ShowingCard before the next pass, because StepUntil returns at once
    // when the state is already current and the same card would be counted twice.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(StepUntil("ShowingCard"));
        counts.push_back(remaining->text());
        world.StepSeconds(1.1f);
        Tap();
    }
    EXPECT_EQ(counts, (Trace{"2", "1", "0"}));
    // Summary starts inside the third tap. Nothing is stepped or tapped afterwards, so End is not
    // in the list.
    EXPECT_EQ(trace, (Trace{"Preparing", "CardDropDown", "ShowingCard", "CardDropDown", "ShowingCard",
                            "CardDropDown", "ShowingCard", "Summary"}));
}

TEST_F(PackOpening, ANewItemIsShownCentredOnce) {
    BuildScreen();
    auto* item = &Asset<GachaItemSO>("i/Item0");
    // Reporting Item0 as unlocked before the request makes its card count as new; Item1 is not
    // reported here. The item travels in the second slot of the payload, and the first is left
    // empty.
    Tessarine::Events::GameEventHandler::Invoke(ItemManagementEventCode::OnItemUnlocked,
                                                {engine::Boxed(), engine::Boxed(engine::Ref<ItemSO>(item))});
    OpenPackAnimationSM::CardList cards{ItemCard(0), ItemCard(1)};
    Request(cards, std::nullopt);
    ASSERT_TRUE(StepUntil("ShowingCard"));
    EXPECT_TRUE(showing->isNewGachaCard());
    EXPECT_EQ(CardViewRect().anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_TRUE(flash->sceneObject().activeSelf());
    EXPECT_EQ(title->text(), "item0 shown");
    EXPECT_FLOAT_EQ(showing->cardExplosionFX() != nullptr ? 1.0f : 0.0f, 1.0f);
    // Item0 is the one Legendary item in the test content, hence this explosion; the Common Item1
    // gets the plain one below.
    EXPECT_EQ(showing->cardExplosionFX()->name(), "LegendaryExplosion(Clone)");
    world.StepSeconds(1.1f);
    Tap();
    ASSERT_TRUE(StepUntil("ShowingCard"));
    EXPECT_FALSE(showing->isNewGachaCard());
    EXPECT_EQ(CardViewRect().anchoredPosition(), engine::Vector2(0, ShowingCardStateSO::k_CardY));
    EXPECT_EQ(showing->cardExplosionFX()->name(), "Explosion(Clone)");
}

TEST_F(PackOpening, ASecondRequestStartsOver) {
    BuildScreen();
    Request(std::nullopt, OnePack());
    ASSERT_TRUE(StepUntil("WaitForOpen"));
    Tap();
    ASSERT_TRUE(StepUntil("ShowingCard"));
    trace.clear();
    // Arrives while the first opening is showing a card. The restart happens inside the call, so
    // Preparing is already traced, and the 50 credited earlier stays: 50 + 9 = 59.
    Request(OpenPackAnimationSM::CardList{Coins(9)}, std::nullopt);
    EXPECT_FLOAT_EQ(coins->value(), 59) << "both requests granted";
    EXPECT_EQ(trace, Trace{"Preparing"});
    EXPECT_EQ(controller->CurrentSubPackIndex(), 0);
    DriveToDone();
    EXPECT_EQ(trace, (Trace{"Preparing", "CardDropDown", "ShowingCard", "Summary", "End"}));
    // The abandoned opening sends no done event of its own.
    EXPECT_EQ(doneCount, 1);
    EXPECT_FALSE(screen->activeSelf());
}

TEST_F(PackOpening, ARequestWithNothingNeverShowsTheScreen) {
    BuildScreen();
    // An empty card list and a pack that rolls no cards leave no sub-pack to show. The done event
    // arrives within the call, carrying an empty list, and no state starts.
    Request(OpenPackAnimationSM::CardList{},
            OpenPackAnimationSM::PackList{engine::Ref<GachaPack>(&Pack({}))});
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(doneCount, 1);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->empty());
    EXPECT_TRUE(trace.empty());
}

// --- offered packs -----------------------------------------------------------------------------

class OfferedPacks : public PackOpening {
protected:
    // The offered pack is worth 57 + 80 = 137 Standard and carries the location that the video
    // button has to report.
    OpenPackAnimationSM::OfferList Offer() {
        return {
            {engine::Ref<GachaPack>(&Pack({{57, S}, {80, S}}, "Bonus")), AdsLocation::RVFreeBoxMainScreen}};
    }
    // Plays the opening on until the offer shows.
    bool DriveToOffer() {
        // The condition is tested before each frame, so the loop stops as soon as the offer is up
        // and presses nothing there. If 30 seconds run out first, the result is false.
        for (float t = 0.0f; t < 30.0f && Current() != "OfferBag"; t += 1.0f / 60.0f) {
            world.Step();
            const std::string state = Current();
            if (state == "WaitForOpen" || state == "ShowingCard" || state == "Summary") Tap();
        }
        return Current() == "OfferBag";
    }
};

TEST_F(OfferedPacks, AWatchedVideoGrantsTheOfferAndOpensIt) {
    BuildScreen();
    Request(std::nullopt, OnePack(), Offer());
    EXPECT_FLOAT_EQ(coins->value(), 50);
    ASSERT_TRUE(DriveToOffer());
    OfferNewBagUI& panel = OfferPanel();
    EXPECT_TRUE(panel.sceneObject().activeSelf());
    EXPECT_EQ(panel.rvButton()->Location(), AdsLocation::RVFreeBoxMainScreen);
    EXPECT_FLOAT_EQ(coins->value(), 50) << "nothing of the offer before the video";
    // The grant and the state change both happen within this call. The offered pack goes straight
    // to CardFlyingUp, with no WaitForOpen and no tap to open it.
    panel.rvButton()->GrantReward();
    EXPECT_FLOAT_EQ(coins->value(), 50 + 137) << "granted before the change of state";
    EXPECT_EQ(Current(), "CardFlyingUp");
    EXPECT_FALSE(panel.sceneObject().activeSelf());
    DriveToDone();
    EXPECT_EQ(doneCount, 1);
    EXPECT_FLOAT_EQ(coins->value(), 50 + 137);
}

TEST_F(OfferedPacks, NoThanksEndsWithoutTheOffer) {
    BuildScreen();
    Request(std::nullopt, std::nullopt, Offer());
    ASSERT_TRUE(DriveToOffer()) << "an offers-only request's first offer is not held in the drop";
    // In the offer template NoThanks is the object given an engine::Button, so this lookup by type
    // reaches the decline button.
    OfferPanel().GetComponentInChildren<engine::Button>()->Press();
    EXPECT_EQ(Current(), "End");
    EXPECT_EQ(doneCount, 1);
    EXPECT_FLOAT_EQ(coins->value(), 0);
}

TEST_F(OfferedPacks, TheRequestsFirstPackNeverGoesToTheOffer) {
    BuildScreen();
    Request(std::nullopt, OnePack(), Offer());
    world.Step();
    ASSERT_EQ(Current(), "DropBag");
    // DropBag links to both WaitForOpen and OfferBag. While the dropped pack is the requested one,
    // the end of the drop leads to WaitForOpen even though an offer is queued behind it.
    world.StepSeconds(k_Drop + 0.1f);
    EXPECT_EQ(Current(), "WaitForOpen");
}

// --- summary layouts ----------------------------------------------------------------------------

struct LayoutCase {
    // One expected layout: the groups shown, the columns chosen for them, and the rows that follow
    // as groups divided by columns, rounded up, such as 11 / 4 giving 3.
    int32_t groups;
    int32_t columns;
    int32_t rows;
};

class SummaryLayouts : public UnpackFixture, public ::testing::WithParamInterface<LayoutCase> {};

// Uses one item card per group. Group counts must stay at 13 or below, because the fixture has 13
// item assets and 13 summary views by default.
TEST_P(SummaryLayouts, PlaceTheGrid) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(SummaryStateSO::CalMaxCellAmountPerRow(c.groups), c.columns);
    BuildScreen();
    Request(Items(c.groups), std::nullopt);
    for (int i = 0; i < c.groups; ++i) {
        ASSERT_TRUE(StepUntil("ShowingCard"));
        world.StepSeconds(1.1f);
        Tap();
    }
    ASSERT_EQ(Current(), "Summary");
    // The summary appears after a 0.2 s delay and a 0.3 s fade, so 0.6 s is past both.
    world.StepSeconds(0.6f);
    SummaryUI* shown = summary->summaryUIInstance();
    ASSERT_TRUE(shown->sceneObject().activeSelf());
    const auto& rect = dynamic_cast<const engine::RectTransform&>(shown->transform());
    // Three rows keep the original position, and each row fewer lowers the grid by 100, the value
    // BuildMachine gives yOffsetPerSummaryRow: two rows sit 100 lower, one row 200.
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y,
                    summary->originalSummaryUIPos().y - static_cast<float>(3 - c.rows) * 100.0f);
    EXPECT_EQ(shown->scaleGridLayoutGroup()->fixedColumn, c.columns);
    // The template's curve falls from 1 at one column to 0.5 at five, which is 0.125 per column: 2
    // columns give 0.875 and 4 give 0.625.
    EXPECT_FLOAT_EQ(shown->scaleGridLayoutGroup()->cellScale,
                    1.0f - 0.125f * static_cast<float>(c.columns - 1));
    // Views beyond the group count must be switched off: with 2 groups, 11 of the 13 are inactive.
    const auto active = std::count_if(shown->cardControllers().begin(), shown->cardControllers().end(),
                                      [](const auto& view) { return view->sceneObject().activeSelf(); });
    EXPECT_EQ(active, c.groups);
}

INSTANTIATE_TEST_SUITE_P(Groups, SummaryLayouts,
                         ::testing::Values(LayoutCase{2, 2, 1}, LayoutCase{5, 3, 2}, LayoutCase{11, 4, 3},
                                           LayoutCase{13, 5, 3}),
                         [](const auto& test) { return std::to_string(test.param.groups) + "Groups"; });

// The column count does not rise steadily: 3 groups sit in one row of 3, 4 make two rows of 2, 10
// make two rows of 5, and 11 go back to 4 columns in three rows.
TEST(SummaryColumns, FollowTheGroupCount) {
    const std::vector<std::pair<int32_t, int32_t>> table{{1, 1},  {3, 3},  {4, 2},  {7, 4}, {10, 5},
                                                         {11, 4}, {12, 4}, {13, 5}, {20, 5}};
    for (const auto& [n, columns] : table)
        EXPECT_EQ(SummaryStateSO::CalMaxCellAmountPerRow(n), columns) << n;
}

TEST_F(UnpackFixture, ASummaryWithTooFewViewsShowsWhatFits) {
    // Three views for five groups: every view is filled, and the other 5 - 3 = 2 groups are
    // reported in a single error.
    BuildScreen(3);
    Request(Items(5), std::nullopt);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(StepUntil("ShowingCard"));
        world.StepSeconds(1.1f);
        Tap();
    }
    world.StepSeconds(0.6f);
    SummaryUI* shown = summary->summaryUIInstance();
    for (const auto& view : shown->cardControllers())
        EXPECT_TRUE(view->sceneObject().activeSelf());
    const auto errors = world.log().Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("2 are not shown"), std::string::npos) << errors[0];
}

} // namespace
