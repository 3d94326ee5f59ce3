/*
 * Boots the shipped game into its main scene and checks that the ads and purchase content there
 * works from end to end. One test plays a rewarded video on the simulator's panel, the other buys
 * the no-ads product on the store simulator and then asks for ads again. Both press the
 * simulators' own buttons and compare the bus notices in the shared log, so the order of the
 * notices matters as well as their presence. Every test also fails if the world has logged an
 * error or an exception by its end.
 */
#include "tests/support/LiveTestSupport.h"
#include "tests/support/ShippedGameTestSupport.h"

#include "core/helpers/LocalizationHelper.h"
#include "core/helpers/LocalizationTerm.h"
#include "core/persistence/PPrefBoolVariable.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/FindObjects.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/Time.h"
#include "live/ads/AdsManager.h"
#include "live/ads/EditorAdsService.h"
#include "live/purchasing/CV_IAPButton.h"
#include "live/purchasing/EditorIAPService.h"
#include "live/purchasing/IAPManager.h"
#include "live/purchasing/IAPProductSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Corvane::Monetization::AdsManager;
using Corvane::Monetization::CV_IAPButton;
using Corvane::Monetization::EditorAdsService;
using Corvane::Monetization::EditorIAPService;
using Corvane::Monetization::IAPManager;
using Corvane::Monetization::IAPProductSO;

namespace {

// The shipped game, booted as the game boots and past the loading scene into the main scene, with the ad
// and purchase notices of the bus in `log`.
class ShippedLiveContent : public shipped_game::ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        engine::SceneManager::LoadScene("MainScene");
        world.Step(2);
        // Recording starts after the main scene is in, so the log holds none of the notices sent
        // while booting.
        live_test::RecordBus(log);
    }

    void TearDown() override {
        // The streamed element is evaluated only when the expectation fails, and then the list has
        // at least one entry.
        EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
            << world.log().Texts(engine::LogLevel::Error)[0];
        EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
    }

    std::vector<std::string> log;
};

TEST_F(ShippedLiveContent, TheAdsManagerPlaysRewardedVideosOnTheSimulatorsPanel) {
    EXPECT_EQ(engine::FindObjectsOfType<AdsManager>(true).size(), 1u);
    AdsManager* ads = AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    // The cast proves that the shipped manager runs on the simulator; the assertion after it stops
    // the test before a null pointer is used.
    auto* simulator = dynamic_cast<EditorAdsService*>(ads->adsService());
    ASSERT_NE(simulator, nullptr);
    EXPECT_TRUE(simulator->isSimulateAdsBehaviour);
    ASSERT_NE(ads->removeAdsVariable(), nullptr);
    EXPECT_EQ(ads->removeAdsVariable()->key(), "IsRemoveAds");
    EXPECT_TRUE(ads->IsReadyRewarded());

    bool rewarded = false;
    // Only the completion callback is given; the failure and availability callbacks are left
    // empty, and the show must cope with that.
    ads->ShowRewardedAd(AdsLocation::RVFreeBoxMainScreen, [&rewarded] { rewarded = true; }, {}, {}, {});
    ASSERT_TRUE(simulator->rewardedAdContainer->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // Frames still pass while the time scale is 0, and the panel must stay usable through them.
    world.Step(3);
    simulator->rewardedAdSuccessBtn->Press();
    EXPECT_TRUE(rewarded);
    EXPECT_FALSE(simulator->rewardedAdContainer->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // The true in the close notice says the video was watched to its reward; the empty brackets
    // are the empty parameter list.
    EXPECT_EQ(log, (std::vector<std::string>{"show Rewarded RVFreeBoxMainScreen []",
                                             "close Rewarded RVFreeBoxMainScreen true []"}));

    EXPECT_EQ(LocalizationHelper::TranslateTerm(LocalizationTerm::RVButtonBehavior_Title_Oops), "Oops!");
    EXPECT_EQ(LocalizationHelper::TranslateTerm(LocalizationTerm::RVButtonBehavior_Title_NoConnection),
              "No Connection");
}

TEST_F(ShippedLiveContent, TheNoAdsProductIsBoughtOnTheStoreSimulatorAndRemovesTheAds) {
    IAPManager* iap = IAPManager::Instance();
    ASSERT_NE(iap, nullptr);
    auto* store = dynamic_cast<EditorIAPService*>(iap->service());
    ASSERT_NE(store, nullptr);
    auto* noAds = engine::AssetDatabase::Load<IAPProductSO>("live/products/NoAds");
    ASSERT_NE(noAds, nullptr);

    engine::SceneObject& object = live_test::UiObject("NoAdsButton");
    // Kept inactive until button, product and both price texts are set, because the texts are
    // expected to be filled as soon as the object is activated.
    object.SetActive(false);
    auto* clicked = object.AddComponent<engine::Button>();
    auto* buy = object.AddComponent<CV_IAPButton>();
    buy->SetButton(clicked);
    buy->SetProduct(noAds);
    buy->PriceTexts().valueText = live_test::UiObject("Price", &object).AddComponent<engine::RichText>();
    buy->PriceTexts().originalValueText =
        live_test::UiObject("Original", &object).AddComponent<engine::RichText>();
    object.SetActive(true);
    EXPECT_EQ(buy->PriceTexts().valueText->text(), "$2.99");
    EXPECT_EQ(buy->PriceTexts().originalValueText->text(), "$5.99");

    clicked->Press();
    // The press only opens the store panel; the purchase goes through when the panel's buy button
    // is pressed.
    ASSERT_TRUE(store->IAPPanel->activeInHierarchy());
    store->buyBtn->Press();
    EXPECT_EQ(log, (std::vector<std::string>{"purchase started", "process com.corvane.zr.noads button",
                                             "purchase completed button"}));
    EXPECT_TRUE(noAds->IsPurchased());
    // The purchase reaches the ads through the same flag that the manager reads, which is why the
    // interstitial below is refused.
    EXPECT_TRUE(AdsManager::Instance()->removeAdsVariable()->value());
    // An owned product can't be bought again from this button.
    EXPECT_FALSE(buy->IsInteractiable());

    // No interstitial after the purchase; rewarded videos still play.
    log.clear();
    AdsManager::Instance()->ShowInterstitialAd(AdsLocation::None, {}, {});
    EXPECT_TRUE(log.empty());
    AdsManager::Instance()->ShowRewardedAd(AdsLocation::None, {}, {}, {}, {});
    // There is a show notice and no close, since nobody presses a button on the panel.
    EXPECT_EQ(log, (std::vector<std::string>{"show Rewarded None []"}));
}

} // namespace
