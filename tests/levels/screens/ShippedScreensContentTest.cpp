/*
 * Boots the shipped game into its gameplay scene and checks that the end screens, the progress
 * view and the currency counters are wired and start in the right state. Components are looked up
 * by type, inactive objects included, and counters by the name of their object. The second test
 * also reads the shipped chapters and sets currency balances to see the counters follow. Both
 * tests end by requiring a log without errors or exceptions.
 */
#include "game/GameTypes.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "items/CurrencyUI.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/screens/BattleProgressUI.h"
#include "levels/screens/EndScreens.h"
#include "tests/support/ShippedGameTestSupport.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/object/FindObjects.h"
#include "engine/object/SceneObject.h"
#include "engine/player/ContentLayer.h"
#include "engine/player/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

class ShippedScreens : public ::testing::Test {
protected:
    void SetUp() override { shipped_game::BootInto(world, "Gameplay"); }

    // Expects exactly one T in the scene. The size check does not stop the test, so with none
    // found at(0) throws instead of giving a bad reference; with several, the first is returned.
    template <class T> T& Only() {
        const auto found = engine::FindObjectsOfType<T>(true);
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }

    // Returns null if no counter's object has the name, so callers assert the result before using
    // it.
    static CurrencyUI* Counter(const std::string& name) {
        for (CurrencyUI* counter : engine::FindObjectsOfType<CurrencyUI>(true)) {
            if (counter->sceneObject().name() == name) return counter;
        }
        return nullptr;
    }

    void ExpectCleanLog() {
        // The message is built only when the check fails, so there is an element 0 to read.
        EXPECT_TRUE(world.log().Texts(engine::LogLevel::Error).empty())
            << world.log().Texts(engine::LogLevel::Error)[0];
        EXPECT_TRUE(world.log().Texts(engine::LogLevel::Exception).empty());
    }

    engine::testing::World world;
};

// Both end screens start hidden and hold every part they show; the coins fly to the coin counter.
TEST_F(ShippedScreens, TheEndScreensAreCompleteAndHidden) {
    const WinScreen& win = Only<WinScreen>();
    const LoseScreen& lose = Only<LoseScreen>();
    const CurrencyUI* coins = Counter("CoinCounter");
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(coins->CurrencyIcon());

    // Asserted first, because later lines follow these references.
    ASSERT_TRUE(win.tapScreenBtn && win.visibility && win.rewardCoinsText && win.rewardCoinsImage);
    EXPECT_EQ(win.coinUIImage.get(), coins->CurrencyIcon().get());
    for (const auto* confetti : {&win.leftConfetti, &win.rightConfetti, &win.rainConfetti}) {
        ASSERT_TRUE(*confetti);
        EXPECT_FALSE((*confetti)->isPlaying()) << (*confetti)->sceneObject().name();
    }
    // One effect wired to both sides would pass the loop above.
    EXPECT_NE(win.leftConfetti.get(), win.rightConfetti.get());
    ASSERT_TRUE(lose.tapScreenBtn && lose.visibility && lose.waveAmountTxt && lose.rewardCoinsText &&
                lose.rewardCoinsImage);
    EXPECT_EQ(lose.coinUIImage.get(), coins->CurrencyIcon().get());
    // With a shared button, one tap would reach both screens.
    EXPECT_NE(win.tapScreenBtn.get(), lose.tapScreenBtn.get());
    for (const Corvane::CanvasGroupVisibility* screen : {win.visibility.get(), lose.visibility.get()}) {
        ASSERT_TRUE(screen->canvasGroup());
        EXPECT_FLOAT_EQ(screen->canvasGroup()->alpha(), 0.0f);
        EXPECT_FALSE(screen->canvasGroup()->blocksRaycasts()) << "a hidden screen takes no tap";
    }
    ExpectCleanLog();
}

// The progress view has a marker for every sub-wave of the longest fight of the shipped levels (and at
// least three), and the two counters follow their currencies.
TEST_F(ShippedScreens, TheProgressViewAndTheCountersFollowTheLevel) {
    const BattleProgressUI& progress = Only<BattleProgressUI>();
    ASSERT_TRUE(progress.waveTxt && progress.slider && progress.visibility);
    EXPECT_FALSE(progress.IsShowing());
    // The floor for the marker count. Fights of 2 and 5 sub-waves raise it to 5, while fights of 1
    // and 2 leave it at 3.
    std::size_t longest = 3;
    const auto* storage = engine::AssetDatabase::Load<ZR_ChapterStorage>("levels/ChapterStorage");
    ASSERT_NE(storage, nullptr);
    for (const auto& chapter : storage->chapters) {
        for (const auto& level : chapter->levels) {
            for (const RPGPhaseData& fight : level->levelBasedRPGPhaseDatas)
                longest = std::max(longest, fight.subPhaseDatas.size());
        }
    }
    ASSERT_GE(progress.nodes.size(), longest);
    for (const auto& node : progress.nodes)
        EXPECT_TRUE(node);

    CurrencyManager* currencies = CurrencyManager::Instance();
    ASSERT_NE(currencies, nullptr);
    struct Case {
        const char* counter;
        CurrencyType type;
        float balance;
        const char* shown;
    };
    // The two balances differ, so a counter that follows the other currency shows the wrong
    // number.
    for (const Case& c : {Case{"CoinCounter", CurrencyType::Standard, 120.0f, "120"},
                          Case{"TileCounter", CurrencyType::Tile, 7.0f, "7"}}) {
        CurrencyUI* counter = Counter(c.counter);
        ASSERT_NE(counter, nullptr) << c.counter;
        currencies->GetCurrencySO(c.type)->value(c.balance);
        // The text is read a frame after the balance changes, which leaves the counter time to
        // update.
        world.Step();
        const auto texts = counter->sceneObject().GetComponentsInChildren<engine::RichText>(true);
        // With exactly one text under the counter, hidden ones included, texts[0] can only be the
        // amount.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text(), c.shown) << c.counter;
    }
    ExpectCleanLog();
}

} // namespace
