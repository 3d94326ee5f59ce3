/*
 * Ends a level: shared helpers pay coins, play effects and change scenes, and two behaviours use
 * them for a win and a loss. Each screen subscribes to a static ZR_LevelController event in Awake
 * and leaves it in OnDestroy. The win path spreads its work over a routine and pays before it
 * advances the chapter, while the loss path does everything within the event call. Both update the
 * tutorial steps as part of the event, and the tap handler of the lose screen reads those steps to
 * choose the scene.
 */
#include "levels/screens/EndScreens.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/EnumKey.h"
#include "engine/base/Format.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencyManager.h"
#include "levels/FTUEHelper.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelController.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/screens/RewardUtil.h"
#include "levels/screens/WaveProgress.h"
#include "services/audio/SFX.h"
#include "services/audio/SoundManager.h"
#include "services/haptics/HapticManager.h"
#include "services/loading/LoadingCanvas.h"
#include "ui/visibility/CanvasGroupVisibility.h"

namespace {

void Play(engine::ParticleSystem* effect) {
    if (effect != nullptr) effect->Play();
}

void PlaySound(SFX sound) {
    if (auto* sounds = Corvane::Template::SoundManager::Instance())
        sounds->PlaySFX(engine::EnumKey(sound), 1.0f);
}

void HeavyHaptic() {
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->PlayFlashHaptic(HapticTypes::HeavyImpact);
}

// Null when either the controller or its storage is missing; the reward is then computed for
// chapter 0 and the win's advance is skipped.
ZR_ChapterStorage* ChapterStorage() {
    const GameController* game = GameController::Instance();
    return game != nullptr ? game->chapterStorage.get() : nullptr;
}

// The uncapped selected chapter, before any advance.
int32_t SelectedChapter() {
    const ZR_ChapterStorage* storage = ChapterStorage();
    return storage != nullptr ? storage->GetSelectedChapterUncapped() : 0;
}

// The origin stands in for a missing image, so an unwired reference changes only where the coins
// fly, not whether they are paid.
engine::Vector3 WorldPosition(engine::Image* image) {
    return image != nullptr ? image->transform().position() : engine::Vector3::zero();
}

// Pays at once (the manager saves the balance); the flying coins are only the animation.
void PayCoins(int32_t amount, engine::Image* from, engine::Image* to, engine::RichText* text) {
    if (CurrencyManager* currencies = CurrencyManager::Instance()) {
        currencies->AcquireWithAnimation(CurrencyType::Standard, static_cast<float>(amount),
                                         ResourceLocation::None, "", WorldPosition(from), WorldPosition(to));
    }
    // The label is written independently of the manager and shows the computed amount: chapter 0
    // gives "x80" for a win and "x64" for a loss.
    if (text != nullptr) text->text(engine::Format("x{0}", amount));
}

// A second finished level completes the second step, whichever way it ended.
void CompleteSecondLevelStep() {
    // Needs the first step done beforehand; a loss before any win therefore marks nothing, and
    // later calls find the second step done and write nothing.
    if (FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1) &&
        !FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2)) {
        FTUEHelper::SetCompleted(FTUESaveKey::ForcePlayChapter_2);
    }
}

void LoadScene(SceneName scene, float minimumTime) {
    if (LoadingCanvas* loading = LoadingCanvas::Instance()) loading->LoadSceneWithLoading(scene, minimumTime);
}

} // namespace

void WinScreen::Awake() {
    if (engine::Button* button = tapScreenBtn.get())
        button->onClick().AddListener(this, &WinScreen::OnTapScreen);
    ZR_LevelController::OnLevelCompleted.Add(this, &WinScreen::OnLevelCompleted);
}

void WinScreen::OnDestroy() {
    if (engine::Button* button = tapScreenBtn.get())
        button->onClick().RemoveListener(this, &WinScreen::OnTapScreen);
    ZR_LevelController::OnLevelCompleted.Remove(this, &WinScreen::OnLevelCompleted);
}

void WinScreen::OnLevelCompleted() {
    // Show only launches the routine, so the tutorial step is marked without waiting for the
    // payment a second later.
    Show();
    FTUE_OnLevelCompleted();
}

void WinScreen::Show() {
    // At most one show may be pending, since each one that gets past its wait pays and advances.
    StopRoutine(showRoutine);
    showRoutine = StartRoutine(CR_Show());
}

void WinScreen::FTUE_OnLevelCompleted() {
    if (!FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1)) {
        FTUEHelper::SetCompleted(FTUESaveKey::ForcePlayChapter_1);
        // Without this return the first win would go on to complete the second step as well, as
        // its precondition has just become true.
        return;
    }
    CompleteSecondLevelStep();
}

void WinScreen::RewardCoin() {
    PayCoins(RewardUtil::GetRewardWin(SelectedChapter()), rewardCoinsImage.get(), coinUIImage.get(),
             rewardCoinsText.get());
}

engine::Routine WinScreen::CR_Show() {
    Play(leftConfetti.get());
    Play(rightConfetti.get());
    PlaySound(SFX::Confetti);
    co_yield engine::WaitForSeconds(k_CelebrationWait);
    Play(rainConfetti.get());
    if (Corvane::CanvasGroupVisibility* screen = visibility.get()) screen->Show();
    PlaySound(SFX::Win);
    HeavyHaptic();
    // Must come before GoNextLevel, because the amount is taken from the selected chapter at this
    // moment: winning chapter 0 pays 80, while paying after the advance would use chapter 1 and
    // give 88.
    RewardCoin();
    if (ZR_ChapterStorage* storage = ChapterStorage()) storage->GoNextLevel();
}

void WinScreen::OnTapScreen() {
    LoadScene(SceneName::MainScene, k_MinimumLoadTime);
}

void WinScreen::Reflect(engine::TypeBuilder<WinScreen>& t) {
    t.Base<engine::Behaviour>();
    t.Field("tapScreenBtn", &WinScreen::tapScreenBtn);
    t.Field("visibility", &WinScreen::visibility);
    t.Field("rewardCoinsText", &WinScreen::rewardCoinsText);
    t.Field("rewardCoinsImage", &WinScreen::rewardCoinsImage);
    t.Field("coinUIImage", &WinScreen::coinUIImage);
    t.Field("leftConfetti", &WinScreen::leftConfetti);
    t.Field("rightConfetti", &WinScreen::rightConfetti);
    t.Field("rainConfetti", &WinScreen::rainConfetti);
}

void LoseScreen::Awake() {
    if (engine::Button* button = tapScreenBtn.get())
        button->onClick().AddListener(this, &LoseScreen::OnTapScreen);
    ZR_LevelController::OnLevelFailed.Add(this, &LoseScreen::OnLevelFailed);
}

void LoseScreen::OnDestroy() {
    if (engine::Button* button = tapScreenBtn.get())
        button->onClick().RemoveListener(this, &LoseScreen::OnTapScreen);
    ZR_LevelController::OnLevelFailed.Remove(this, &LoseScreen::OnLevelFailed);
}

void LoseScreen::OnLevelFailed() {
    // The wave text and the coin label are filled before the screen is shown, so it does not
    // appear with old values.
    SetWaveOverview();
    RewardCoin();
    Show();
    FTUE_OnLevelFailed();
}

void LoseScreen::SetWaveOverview() {
    const WaveProgress progress = WaveProgress::OfCurrentLevel();
    // The index counts from 0, so index 2 of 5 waves reads "3/5".
    if (engine::RichText* text = waveAmountTxt.get())
        text->text(engine::Format("{0}/{1}", progress.wave + 1, progress.waves));
}

void LoseScreen::RewardCoin() {
    PayCoins(RewardUtil::GetRewarLose(SelectedChapter()), rewardCoinsImage.get(), coinUIImage.get(),
             rewardCoinsText.get());
}

void LoseScreen::Show() {
    if (Corvane::CanvasGroupVisibility* screen = visibility.get()) screen->Show();
    if (auto* sounds = Corvane::Template::SoundManager::Instance())
        sounds->PlayBGM(engine::EnumKey(SFX::Fail));
    HeavyHaptic();
}

void LoseScreen::FTUE_OnLevelFailed() {
    CompleteSecondLevelStep();
}

void LoseScreen::OnTapScreen() {
    const bool firstLevelWon = FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1);
    LoadScene(firstLevelWon ? SceneName::MainScene : SceneName::Gameplay, k_MinimumLoadTime);
}

void LoseScreen::Reflect(engine::TypeBuilder<LoseScreen>& t) {
    t.Base<engine::Behaviour>();
    t.Field("tapScreenBtn", &LoseScreen::tapScreenBtn);
    t.Field("visibility", &LoseScreen::visibility);
    t.Field("waveAmountTxt", &LoseScreen::waveAmountTxt);
    t.Field("rewardCoinsText", &LoseScreen::rewardCoinsText);
    t.Field("rewardCoinsImage", &LoseScreen::rewardCoinsImage);
    t.Field("coinUIImage", &LoseScreen::coinUIImage);
}
