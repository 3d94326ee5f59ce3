/*
 * Plays the game unattended by feeding pointer and touch input, and checks finished attempts for
 * the expected coins, progress and analytics events. Run boots a player and repeats one cycle per
 * frame: the driver reads what the last frame left and feeds input, the player steps, and a
 * requested picture is saved. BeforeFrame settles pending releases and waits first; then Observe
 * picks a handler from the loading state, scene, screens and level phase. Attempt keeps the values
 * from a level's start that EndAttempt compares with the end. A failure does not throw: it marks
 * the driver done and failed, which becomes the exit code.
 */
#include "game/AutoPlay.h"
#include "game/RunnerSteering.h"

#include "game/AutoPlayMenu.h"

#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "items/CurrencyType.h"
#include "levels/FTUEHelper.h"
#include "levels/FTUESaveKey.h"
#include "levels/GameController.h"
#include "levels/ZR_LevelAsset.h"
#include "levels/ZR_LevelController.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/characters/Character.h"
#include "levels/characters/Player.h"
#include "levels/feedback/UIManager.h"
#include "levels/perks/PerkSO.h"
#include "levels/perks/PerkSystem.h"
#include "levels/perks/PerkUI.h"
#include "levels/phases/RPGPhase.h"
#include "levels/phases/SurferPhase.h"
#include "levels/runner/SurferCharacterController.h"
#include "levels/screens/EndScreens.h"
#include "services/loading/LoadingCanvas.h"
#include "services/scenemanagement/SceneName.h"

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/player/SceneManager.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <system_error>

namespace AutoPlay {
namespace {

// Where the pointer rests between actions: the middle of the screen.
engine::Vector2 Rest() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f,
            static_cast<float>(engine::Screen::height()) * 0.5f};
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// An empty part between two separators is kept, but one after a final separator is not: "a::b:"
// gives "a", "" and "b". Empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

// A missing manager or currency reads as a balance of 0, so callers need no null check of their
// own.
float Balance(CurrencyType type) {
    const CurrencyManager* currencies = CurrencyManager::Instance();
    const CurrencySO* currency = currencies != nullptr ? currencies->GetCurrencySO(type) : nullptr;
    return currency != nullptr ? currency->value() : 0.0f;
}

ZR_ChapterStorage* Storage() {
    const GameController* game = GameController::Instance();
    return game != nullptr ? game->chapterStorage.get() : nullptr;
}

// The coins an attempt in the zero-based chapter should pay: 80 grown by 10% per chapter, with 80%
// of that for a loss. A fraction rounds up to a whole coin, so chapter 0 pays 80 for a win, and a
// loss in chapter 1 pays 71 (88 * 0.8 = 70.4).
int Reward(int chapter, bool won) {
    // Single precision, as the end screens pay.
    const float base = std::pow(1.1f, static_cast<float>(chapter)) * 80.0f;
    return static_cast<int>(std::ceil(won ? base : base * 0.8f));
}

// Without a recording SDK installed this yields a shared empty list. It is static because the
// function returns a reference, which must outlive the call.
const std::vector<engine::GameAnalyticsCall>& Calls() {
    static const std::vector<engine::GameAnalyticsCall> none;
    const auto* sdk = engine::RecordingGameAnalyticsSdk::Installed();
    return sdk != nullptr ? sdk->calls() : none;
}

// Snapshot taken when a level controller is first seen. The default start time of 0 also serves
// the stretch before the first level, whose time budget therefore counts from the start of the
// run.
struct Attempt {
    int chapter = 0; // uncapped selected chapter at the start
    int level = 0;
    int number = 1;
    int coinsAtStart = 0;
    int currentChapterAtStart = 0;
    int currentLevelAtStart = 0;
    bool firstWinDoneAtStart = false;
    bool secondDoneAtStart = false;
    double startTime = 0.0;
    std::int64_t startFrame = 0;
};

// Decides at most one step per frame and keeps what must survive between frames in its fields. It
// passes itself to the menu player as Hands, so menu taps go through the same press, release and
// wait sequence as its own.
class Driver : public Hands {
public:
    explicit Driver(const Options& options) : m_Options(options), m_Menu(options.menuActions) {}

    bool done() const noexcept { return m_Done; }
    bool failed() const noexcept { return m_Failed; }
    const std::string& state() const noexcept { return m_State; }

    // Input for the coming frame, from what the last frame left on screen.
    void BeforeFrame(std::int64_t frame, double gameTime) {
        m_Frame = frame;
        m_GameTime = gameTime;
        // The position is fed again even in frames that only wait, so the pointer stays where the
        // last action left it.
        engine::Input::FeedMousePosition(m_Pointer);
        // The release comes before anything else, because a new press fed while the old one is
        // still down would not be a separate tap. A tap pressed in frame 10 is released in frame
        // 11, frames 12 to 17 wait, and the game is observed again in frame 18.
        if (m_Release) {
            // A release takes a frame of its own, and the game a few more to answer the tap.
            engine::Input::FeedMouseButton(0, false);
            engine::Input::FeedTouch(k_Finger, m_Pointer, false);
            m_Release = false;
            // A thumb put down again at once needs no answer from the game.
            m_Wait = m_Regrip ? 0 : k_FramesAfterTap;
            m_Regrip = false;
            return;
        }
        if (m_Wait > 0) {
            --m_Wait;
            return;
        }
        Observe();
    }

    bool pictureDue() const noexcept { return m_PictureDue.has_value(); }
    // The picture the frame just drawn is wanted for, once per phase.
    std::optional<Phase> TakePictureRequest() {
        // Reading the request also clears it, so one request yields one picture and Wants can
        // accept the next phase.
        std::optional<Phase> due = m_PictureDue;
        m_PictureDue.reset();
        return due;
    }
    const Picture* PictureFor(Phase phase) const {
        for (const Picture& picture : m_Options.pictures)
            if (picture.phase == phase) return &picture;
        return nullptr;
    }
    void PictureWritten(Phase phase, bool written, const std::string& error) {
        const Picture* picture = PictureFor(phase);
        // A phase without a configured picture has no file to report, so it is ignored.
        if (picture == nullptr) return;
        if (!written)
            return Fail(std::string("picture ") + PhaseName(phase) + " cannot be written to " +
                        picture->file.string() + ": " + error);
        Line(std::string("picture ") + PhaseName(phase) + ": " + picture->file.string());
    }

    // Must run before failed() is read for the exit code, since an early stop or a missing picture
    // is turned into a failure here.
    void Finish() {
        // A run that ended early (its window closed) did not complete.
        if (!m_Done) Fail("stopped before the end, last state: " + m_State);
        for (const Picture& picture : m_Options.pictures) {
            if (m_PicturesTaken.contains(picture.phase)) continue;
            Fail(std::string("no picture ") + PhaseName(picture.phase) +
                 " was taken: the run never came to it");
        }
        std::map<std::string, int> kinds;
        for (const auto& call : Calls()) {
            if (call.kind != engine::GameAnalyticsCall::Kind::DesignEvent) continue;
            // The kind is the text before the first colon, so "Start:Chapter_1:Level_1" counts
            // under "Start". An id without a colon counts whole, because substr accepts npos as
            // its length.
            kinds[call.eventId.substr(0, call.eventId.find(':'))] += 1;
        }
        std::string summary = "design events:";
        for (const auto& [kind, count] : kinds)
            summary += " " + kind + " " + std::to_string(count);
        Line(summary);
        Line(m_Failed ? "result: failed" : "result: completed");
    }

private:
    void Line(const std::string& text) override {
        std::printf("autoplay: %s\n", text.c_str());
        // Flushing after each line lets a reader on a pipe follow the run as it happens, and keeps
        // the lines if the process dies.
        std::fflush(stdout);
    }
    // Execution continues in the caller after this, so one attempt can print several errors. The
    // main loop leaves once it sees m_Done.
    void Fail(const std::string& text) override {
        Line("error: " + text);
        m_Failed = true;
        m_Done = true;
    }

    // Whether the phase's picture is still to be taken.
    bool Wants(Phase phase) const {
        // A pending request makes this false for other phases as well, so two pictures cannot
        // compete for one frame.
        return PictureFor(phase) != nullptr && !m_PicturesTaken.contains(phase) && !m_PictureDue;
    }
    // The coming frame is the picture; the driver acts again in the frame after it.
    void RequestPicture(Phase phase) {
        m_PictureDue = phase;
        // The phase counts as taken when it is requested, not when the file is written. That stops
        // a second request; a failed write is reported separately through PictureWritten.
        m_PicturesTaken.insert(phase);
    }

    // A tap where the control shows: press this frame, release the next.
    void Tap(const engine::Component& control) override {
        const auto point = ScreenPointOf(control);
        // Without a screen point nothing is pressed and no release is scheduled.
        if (!point) return;
        m_Pointer = *point;
        engine::Input::FeedMousePosition(m_Pointer);
        engine::Input::FeedMouseButton(0, true);
        m_Release = true;
    }

    // The order of the checks is the priority: loading hides everything else, the end screens and
    // the shop lie over a level phase, and the phase itself comes last. Most branches return after
    // one action, so the next decision sees the game's answer.
    void Observe() {
        // Whatever the game is doing, an attempt (or the way to one) has its budget of game time.
        if (m_GameTime - m_Attempt.startTime > k_AttemptBudgetSeconds) {
            const std::string who = m_Level.get() != nullptr || m_LevelsWon > 0
                                        ? Name() + " attempt " + std::to_string(m_Attempt.number)
                                        : std::string("before the first level");
            return Fail(who + ": over " + Fixed(k_AttemptBudgetSeconds, 0) +
                        " s of game time, last state: " + m_State);
        }
        const std::string scene = engine::SceneManager::GetActiveScene().name();
        const LoadingCanvas* loading = LoadingCanvas::Instance();
        if (loading != nullptr && loading->isLoading) {
            m_State = "loading";
            return;
        }
        if (scene == "MainScene") return m_Menu.InMainScene(*this, m_State);
        const GameController* game = GameController::Instance();
        ZR_LevelController* level = game != nullptr ? game->LevelController() : nullptr;
        if (level == nullptr || !level->InitCompleted()) return;
        // A controller other than the remembered one marks a new attempt, including a replay of
        // the same level. This must precede the m_Ended check, since StartAttempt is what clears
        // that flag.
        if (level != m_Level.get()) StartAttempt(*level);
        // After an end screen or a leave, the old controller can still be present for some frames.
        // Returning here keeps the same end from being counted twice.
        if (m_Ended) return;
        // The pause menu opened by the menu actions holds the level until it is resumed or left.
        if (m_Menu.InPauseMenu()) {
            PauseMenuBeforeRun(*level);
            return;
        }
        const UIManager* screens = UIManager::Instance();
        if (screens != nullptr) {
            if (const auto* win = dynamic_cast<const WinScreen*>(screens->winScreen.get())) {
                if (Pressable(win->tapScreenBtn.get())) {
                    // The picture has to come before the tap that dismisses the screen. The
                    // request uses up this frame, and a later one finds the phase taken and ends
                    // the attempt.
                    if (Wants(Phase::Win)) return RequestPicture(Phase::Win);
                    return EndAttempt(*level, true, *win->tapScreenBtn);
                }
            }
            if (const auto* lose = dynamic_cast<const LoseScreen*>(screens->loseScreen.get())) {
                if (Pressable(lose->tapScreenBtn.get()))
                    return EndAttempt(*level, false, *lose->tapScreenBtn);
            }
            if (auto* shop = dynamic_cast<PerkUI*>(screens->perkUI.get());
                shop != nullptr && ShopOpen(*shop)) {
                return Shop(*shop, *level);
            }
        }
        LevelPhaseBase* phase = level->CurrentPhase();
        LetGoAfterRun(phase);
        // LetGoAfterRun may just have scheduled a release. Acting now would mix new input with a
        // finger that is still down.
        if (m_Release) return;
        if (auto* runner = dynamic_cast<SurferPhase*>(phase)) return Run(*level, *runner);
        if (dynamic_cast<RPGPhase*>(phase) != nullptr) {
            m_State = "fight of wave " + std::to_string(level->CurrentWaveIndex() + 1);
            // A fight needs no input from the driver; it just waits, apart from the optional
            // picture once the moment is right.
            if (Wants(Phase::Fight) && m_Moments.FightReady()) RequestPicture(Phase::Fight);
            return;
        }
        m_State = "level phase " + std::to_string(level->CurrentPhaseIndex());
    }

    std::string Name() const {
        // Both indices are zero-based, so chapter 0, level 2 reads "C1_L3".
        return "C" + std::to_string(m_Attempt.chapter + 1) + "_L" + std::to_string(m_Attempt.level + 1);
    }

    // With the menu actions, the pause menu's turn before a run; true while it acts (the run waits).
    bool PauseMenuBeforeRun(const ZR_LevelController& level) {
        const MenuPlayer::InLevel acted = m_Menu.BeforeRun(*this, m_State);
        if (acted == MenuPlayer::InLevel::Left) {
            // Leaving pays nothing and keeps the chapter: checked when the next attempt starts.
            m_Ended = true;
            m_Left = true;
            m_CoinsAtLeave = static_cast<int>(Balance(CurrencyType::Standard));
            // The wave index plus one is capped at the wave count, so an index already past the
            // last of 3 waves still prints 3/3.
            Line(Name() + " attempt " + std::to_string(m_Attempt.number) + ": left, waves " +
                 std::to_string(std::min(level.CurrentWaveIndex() + 1, level.WaveCount())) + "/" +
                 std::to_string(level.WaveCount()) + ", coins " + std::to_string(m_CoinsAtLeave));
        }
        return acted != MenuPlayer::InLevel::Nothing;
    }

    // Reads the previous attempt before replacing it: the leave checks and the attempt number both
    // need its old values, so the reset must stay below them.
    void StartAttempt(ZR_LevelController& level) {
        if (m_Left) {
            m_Left = false;
            const ZR_ChapterStorage* kept = Storage();
            const int coins = static_cast<int>(Balance(CurrencyType::Standard));
            // Fewer coins fail this check as well as more; the message then shows a negative
            // amount.
            if (coins != m_CoinsAtLeave)
                Fail(Name() + " attempt " + std::to_string(m_Attempt.number) + ": leaving paid " +
                     std::to_string(coins - m_CoinsAtLeave) + " coins");
            if (kept != nullptr && (kept->GetCurrentChapterUncapped() != m_Attempt.currentChapterAtStart ||
                                    kept->GetCurrentLevelIndex() != m_Attempt.currentLevelAtStart))
                Fail(Name() + " attempt " + std::to_string(m_Attempt.number) + ": leaving moved the chapter");
        }
        const ZR_ChapterStorage* storage = Storage();
        const int chapter = storage != nullptr ? storage->GetSelectedChapterUncapped() : 0;
        const int index = storage != nullptr ? storage->GetSelectedLevelIndex() : 0;
        // The same level again (after a loss) is its next attempt.
        const bool again = m_Attempts > 0 && chapter == m_Attempt.chapter && index == m_Attempt.level;
        const int number = again ? m_Attempt.number + 1 : 1;
        ++m_Attempts;
        m_Level = engine::Ref<ZR_LevelController>(&level);
        m_Attempt = Attempt{};
        m_Attempt.chapter = chapter;
        m_Attempt.level = index;
        m_Attempt.number = number;
        m_Attempt.coinsAtStart = static_cast<int>(Balance(CurrencyType::Standard));
        m_Attempt.currentChapterAtStart = storage != nullptr ? storage->GetCurrentChapterUncapped() : 0;
        m_Attempt.currentLevelAtStart = storage != nullptr ? storage->GetCurrentLevelIndex() : 0;
        m_Attempt.firstWinDoneAtStart = FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1);
        m_Attempt.secondDoneAtStart = FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2);
        // Restarts the time budget, so each attempt gets the full amount instead of sharing one
        // with the attempts before it.
        m_Attempt.startTime = m_GameTime;
        m_Attempt.startFrame = m_Frame;
        // Counts the runner phases of this level; a win must later show as many "Tiles:" events.
        m_RunnersPerLevel = 0;
        for (const auto& phase : level.Phases())
            if (dynamic_cast<const SurferPhase*>(phase.get()) != nullptr) ++m_RunnersPerLevel;
        m_Ended = false;
        m_State = "level start";
        // The limit is checked as an attempt starts, so the first attempt beyond it fails the run
        // before it is played.
        if (number > k_MaxAttemptsPerLevel)
            Fail(Name() + ": not won in " + std::to_string(k_MaxAttemptsPerLevel) + " attempts");
    }

    void Run(ZR_LevelController& level, SurferPhase& runner) {
        const Player* hero = level.Player();
        const SurferCharacterController* body =
            hero != nullptr ? hero->surferCharacterController.get() : nullptr;
        // The runner phase can be current before its hero or controller exists; the next frame
        // looks again.
        if (body == nullptr) return;
        const std::string label = "runner " + runner.prefabName;
        if (body->isMoving) {
            m_State = label + " running";
            // The run has started: steer with the finger, or let go (a run finishes without steering).
            if (!m_Options.steer) {
                // With steering off the pointer is let go once. After that m_Holding is false and
                // the run is left alone.
                if (!m_Holding) return;
                m_Holding = false;
                m_Release = true;
                m_Pointer = Rest();
                return;
            }
            // Requesting the picture does not return, so steering goes on in the same frame and
            // the runner does not drift while it is taken.
            if (Wants(Phase::Runner) && m_Moments.RunnerReady(*body)) RequestPicture(Phase::Runner);
            if (m_Holding) return Steer(runner, *body);
            // The finger back down after it came off at the screen's edge.
            m_Holding = true;
            m_Pointer = Rest();
            engine::Input::FeedMousePosition(m_Pointer);
            engine::Input::FeedMouseButton(0, true);
            engine::Input::FeedTouch(k_Finger, m_Pointer, true);
            return;
        }
        // Input is held back while the controls are locked or the destination is reached, since a
        // press now could not start a run.
        if (body->isLockControl || body->isReachedFinalDest) {
            m_State = label + " waiting for the controls";
            return;
        }
        // Hold the primary pointer and move it sideways until a physics step sees both and starts the run.
        m_State = label + " waiting to start";
        // The pause menu gets its turn only while the pointer is up, because its taps need the
        // same pointer that holding would occupy.
        if (!m_Holding && PauseMenuBeforeRun(level)) return;
        if (!m_Holding) {
            m_Holding = true;
            m_Pointer = Rest();
            engine::Input::FeedMousePosition(m_Pointer);
            engine::Input::FeedMouseButton(0, true);
            // The pointer is the finger too, as a mouse is in the window.
            if (m_Options.steer) engine::Input::FeedTouch(k_Finger, m_Pointer, true);
        }
        // Flipping the sign moves the pointer back and forth instead of across the screen. From
        // 540 with the initial swing of 8 it goes to 532, 540, 532, so there is movement each
        // frame without reaching an edge.
        m_Swing = -m_Swing;
        m_Pointer.x += m_Swing;
        engine::Input::FeedMousePosition(m_Pointer);
        if (m_Options.steer) engine::Input::FeedTouch(k_Finger, m_Pointer, true);
    }

    // The finger held during a run moves sideways as the steering asks; at the screen's edge it is
    // lifted and put down again in the middle, as a player's thumb does.
    void Steer(const SurferPhase& runner, const SurferCharacterController& body) {
        const float pixels = m_Steering.FingerPixels(runner, body, engine::Time::unscaledDeltaTime());
        const float width = static_cast<float>(engine::Screen::width());
        const float x = m_Pointer.x + pixels;
        // The finger stays at least one pixel inside the screen. At a width of 1080 a target of
        // 1079.5 is dropped: the finger lifts at its old position next frame, and the frame after
        // that Run puts it down in the middle. m_Regrip skips the usual wait, so steering is
        // interrupted only briefly.
        if (x < 1.0f || x > width - 1.0f) {
            m_Holding = false;
            m_Release = true;
            m_Regrip = true;
            return;
        }
        m_Pointer.x = x;
        engine::Input::FeedMousePosition(m_Pointer);
        engine::Input::FeedTouch(k_Finger, m_Pointer, true);
    }

    // The finger of a run comes off once the run is over.
    void LetGoAfterRun(const LevelPhaseBase* phase) {
        // m_Holding is set for runs but not for taps, so this cannot cut a tap short.
        if (!m_Holding || dynamic_cast<const SurferPhase*>(phase) != nullptr) return;
        m_Holding = false;
        m_Release = true;
        m_Pointer = Rest();
    }

    static bool ShopOpen(const PerkUI& shop) {
        // An active object is not enough to call the shop open: its group must also be at least
        // partly visible and take input.
        const auto* group = shop.sceneObject().GetComponent<engine::CanvasGroup>();
        return shop.sceneObject().activeInHierarchy() && group != nullptr && group->alpha() > 0.0f &&
               group->blocksRaycasts();
    }

    // Buys one card per visit of this method, then waits for the screen to change. Free cards come
    // first, then affordable ones, then a refresh.
    void Shop(PerkUI& shop, const ZR_LevelController& level) {
        const std::string label = "shop of wave " + std::to_string(level.CurrentWaveIndex() + 1);
        m_State = label + " waiting for the cards";
        const PerkSystem* perks = PerkSystem::Instance();
        const float tiles = Balance(CurrencyType::Tile);
        struct Offer {
            const PerkCardUI* card;
            float price;
        };
        std::vector<Offer> offers;
        for (const auto& card : shop.perkCards) {
            // Empty slots, hidden cards and cards without a perk are not offers and do not hold up
            // the others.
            if (!card || !card->sceneObject().activeInHierarchy() || card->perk() == nullptr) continue;
            const bool ready =
                card->canvasGroup && card->canvasGroup->interactable() && card->canvasGroup->alpha() > 0.99f;
            // One unfinished card postpones the whole decision, since choosing now could miss a
            // better offer that is still appearing.
            if (!ready) return; // the cards are still being dealt
            offers.push_back({card.get(), perks != nullptr ? perks->GetPrice(card->perk()) : 0.0f});
        }
        if (offers.empty()) return;
        m_State = label + " waiting for a purchase";
        if (Wants(Phase::Shop)) {
            // The picture waits for the cards' tints to finish fading in too.
            if (PictureMoments::CardsSettled(shop)) RequestPicture(Phase::Shop);
            return;
        }
        // The first free card wins. Otherwise the first affordable card in display order is taken,
        // not the cheapest: with 50 Tiles and prices of 60, 40 and 20, the choice is the one for
        // 40.
        const Offer* pick = nullptr;
        for (const Offer& offer : offers)
            if (offer.price == 0.0f) {
                pick = &offer;
                break;
            }
        if (pick == nullptr)
            for (const Offer& offer : offers)
                if (offer.price <= tiles) {
                    pick = &offer;
                    break;
                }
        if (pick != nullptr) {
            const engine::Button* button = pick->card->buyButton.get();
            // The card itself serves as a second button when the buy button cannot be pressed. If
            // neither can be, nothing is tapped and the next frame tries again.
            if (!Pressable(button)) button = pick->card->cardButton.get();
            if (Pressable(button)) Tap(*button);
            return;
        }
        // Reached when no card is affordable: with 30 Tiles, cards from 40 and a refresh at 20,
        // the refresh button is tapped and the run goes on.
        if (shop.refreshCost <= tiles && Pressable(shop.refreshBtn.get())) return Tap(*shop.refreshBtn);
        Fail(Name() + " attempt " + std::to_string(m_Attempt.number) + ": soft lock in the " + label +
             ": no card costs at most " + Fixed(tiles, 0) + " Tiles and the refresh costs " +
             Fixed(shop.refreshCost, 0));
    }

    // Collects all mismatches into one text before failing, so a single error line shows
    // everything that went wrong with the attempt.
    void EndAttempt(ZR_LevelController& level, bool won, const engine::Button& tap) {
        m_Ended = true;
        const int coins = static_cast<int>(Balance(CurrencyType::Standard));
        // The gain is measured against the balance at the attempt's start, so coins from earlier
        // attempts do not count.
        const int paid = coins - m_Attempt.coinsAtStart;
        const Player* hero = level.Player();
        const Character* body = hero != nullptr ? hero->character.get() : nullptr;
        // Tiles per runner, from the design events of this attempt.
        std::string tiles;
        std::string problems;
        const auto& calls = Calls();
        bool started = false;
        // The design events count waves: "Start:Chapter_<c + 1>:Level_<wave>:...".
        const std::string chapter = "Chapter_" + std::to_string(m_Attempt.chapter + 1) + ":";
        const std::string lastWave = chapter + "Level_" + std::to_string(level.WaveCount()) + ":";
        int runners = 0;
        bool ended = false;
        // Starts after the calls already read when the last attempt reached an end screen, so its
        // events are not counted again.
        for (size_t i = m_CallsSeen; i < calls.size(); ++i) {
            const auto& call = calls[i];
            if (call.kind != engine::GameAnalyticsCall::Kind::DesignEvent) continue;
            const std::string& id = call.eventId;
            if (id.rfind("Start:" + chapter, 0) == 0) started = true;
            // A win must complete the last wave, while a loss may fail in any wave of the chapter.
            // Comparing rfind at position 0 with 0 is a starts-with test.
            if (won ? id.rfind("Complete:" + lastWave, 0) == 0 : id.rfind("Fail:" + chapter, 0) == 0)
                ended = true;
            if (id.rfind("Tiles:" + chapter, 0) == 0) {
                // "Tiles:Chapter_c:Level_w:<runner>:<state>", the tiles as the value.
                const std::vector<std::string> parts = Split(id, ':');
                const std::string name = parts.size() > 3 ? parts[3] : "?";
                // An event "Tiles:Chapter_1:Level_2:Bridge:Won" with the value 35 adds "Bridge 35"
                // to the printed list. A missing value counts as 0.
                tiles += (tiles.empty() ? "" : " ") + name + " " + Fixed(call.value.value_or(0.0f), 0);
                ++runners;
            }
        }
        m_CallsSeen = calls.size();
        if (!started) problems += "; no \"Start:" + chapter + "...\" design event";
        if (!ended)
            problems += won ? "; no \"Complete:" + lastWave + "...\" design event"
                            : "; no \"Fail:" + chapter + "...\" design event";
        // Losses are exempt, because a lost attempt can end before its later runners are played.
        if (won && runners != m_RunnersPerLevel)
            problems += "; " + std::to_string(runners) + " \"Tiles:\" design events for " +
                        std::to_string(m_RunnersPerLevel) + " runners";
        const int expected = Reward(m_Attempt.chapter, won);
        if (paid != expected)
            problems +=
                "; paid " + std::to_string(paid) + " coins, the reward is " + std::to_string(expected);
        const ZR_ChapterStorage* storage = Storage();
        const int nowChapter = storage != nullptr ? storage->GetCurrentChapterUncapped() : 0;
        const int nowLevel = storage != nullptr ? storage->GetCurrentLevelIndex() : 0;
        // Any change of chapter or level counts as progress, so a win inside a chapter passes too.
        const bool advanced =
            nowChapter != m_Attempt.currentChapterAtStart || nowLevel != m_Attempt.currentLevelAtStart;
        if (won && !advanced) problems += "; the chapter did not advance on a win";
        if (!won && advanced) problems += "; the chapter advanced on a loss";
        const bool first = FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1);
        const bool second = FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2);
        // The first flag is set by the first win. The second follows one attempt later, win or
        // lose: after the first win the expected pair is set and not set, and at the end of the
        // next attempt both are set.
        const bool expectFirst = m_Attempt.firstWinDoneAtStart || won;
        const bool expectSecond = m_Attempt.secondDoneAtStart || m_Attempt.firstWinDoneAtStart;
        if (first != expectFirst)
            problems += std::string("; ForcePlayChapter_1 ") + (first ? "set" : "not set");
        if (second != expectSecond)
            problems += std::string("; ForcePlayChapter_2 ") + (second ? "set" : "not set");

        Line(Name() + " attempt " + std::to_string(m_Attempt.number) + ": " + (won ? "won" : "lost") +
             ", waves " + std::to_string(std::min(level.CurrentWaveIndex() + 1, level.WaveCount())) + "/" +
             std::to_string(level.WaveCount()) + ", coins +" + std::to_string(paid) + " = " +
             std::to_string(coins) + ", tiles [" + tiles + "], hero " +
             (body != nullptr ? Fixed(body->GetCurrentHealth(), 0) + "/" + Fixed(body->GetMaxHealth(), 0)
                              : "none") +
             ", " + Fixed(m_GameTime - m_Attempt.startTime, 2) + " s, " +
             std::to_string(m_Frame - m_Attempt.startFrame) + " frames");
        if (!problems.empty()) Fail(Name() + " attempt " + std::to_string(m_Attempt.number) + problems);
        if (won) {
            ++m_LevelsWon;
            // Done once the player's position has moved past the last chapter asked for.
            if (storage != nullptr && storage->GetCurrentChapterUncapped() >= m_Options.chapters) {
                m_Done = true;
                return;
            }
        }
        m_State = "end screen waiting for a tap";
        Tap(tap);
    }

    Options m_Options;
    // Keeps its own progress through the menus between frames; Observe asks it whether the pause
    // menu is open before looking at anything else in the level.
    MenuPlayer m_Menu;
    engine::Ref<ZR_LevelController> m_Level;
    Attempt m_Attempt;
    // A readable description of the last known situation. It goes into the time budget and early
    // stop errors and is passed to the beforeFrame callback.
    std::string m_State = "boot";
    engine::Vector2 m_Pointer = Rest();
    float m_Swing = 8.0f;
    static constexpr int k_Finger = 0;
    RunnerSteering m_Steering;
    PictureMoments m_Moments;
    std::optional<Phase> m_PictureDue;
    std::set<Phase> m_PicturesTaken;
    static constexpr int k_FramesAfterTap = 6;
    // Frames still to pass without observing, counted down by BeforeFrame after a release.
    int m_Wait = 0;
    // True while the pointer is kept down to start or steer a run.
    bool m_Holding = false;
    // The pointer is down and has to come up at the start of the next frame.
    bool m_Release = false;
    bool m_Regrip = false;
    bool m_Ended = false;
    bool m_Left = false; // the last attempt was left through the pause menu
    int m_CoinsAtLeave = 0;
    bool m_Done = false;
    bool m_Failed = false;
    int m_LevelsWon = 0;
    int m_Attempts = 0;
    int m_RunnersPerLevel = 0;
    size_t m_CallsSeen = 0;
    std::int64_t m_Frame = 0;
    double m_GameTime = 0.0;
};

// Writes the frame just drawn as the phase's picture and tells whoever asked.
void TakePicture(Phase phase, const Options& options, engine::PlayerBackend* backend, Driver& driver) {
    const Picture* picture = driver.PictureFor(phase);
    if (picture == nullptr) return;
    // This text stands when there is no backend, because the short-circuit below then skips
    // SaveFrame.
    std::string error = "no window draws this run";
    const bool written = backend != nullptr && backend->SaveFrame(picture->file, error);
    driver.PictureWritten(phase, written, error);
    if (written && options.onPicture) options.onPicture(phase, picture->file);
}

} // namespace

// Returns no options in two cases: with an error text when the arguments are wrong, or without one
// when autoplay was not asked for. The caller's list loses the consumed arguments only on success;
// unknown ones stay, in their order.
std::optional<Options> TakeOptions(std::vector<std::string>& args, std::string& error) {
    bool autoplay = false;
    bool menuActions = false;
    std::optional<int> chapters;
    bool steer = true;
    std::vector<Picture> pictures;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--autoplay") {
            autoplay = true;
        } else if (args[i] == "--menu-actions") {
            menuActions = true;
        } else if (args[i] == "--chapters") {
            char* end = nullptr;
            const long value = i + 1 < args.size() ? std::strtol(args[i + 1].c_str(), &end, 10) : 0;
            // The missing argument is tested first, since "end" is still null in that case. The
            // others reject text without digits, trailing characters such as "12x", and values
            // outside the range.
            if (i + 1 >= args.size() || end == args[i + 1].c_str() || *end != '\0' || value < 1 ||
                value > 1000) {
                error = "--chapters needs a number of chapters from 1 to 1000";
                return std::nullopt;
            }
            chapters = static_cast<int>(value);
            ++i;
        } else if (args[i] == "--no-steering") {
            steer = false;
        } else if (args[i] == "--screenshot-at") {
            if (i + 1 >= args.size()) {
                error = "--screenshot-at needs PHASE=FILE";
                return std::nullopt;
            }
            // Advancing the index here consumes the value, so the loop does not read it as an
            // argument of its own.
            std::optional<Picture> picture = ParsePicture(args[++i], error);
            if (!picture) return std::nullopt;
            pictures.push_back(*picture);
        } else {
            rest.push_back(args[i]);
        }
    }
    // Options without autoplay are refused instead of ignored. With several of them, the last
    // matching check supplies the message.
    if (!autoplay) {
        if (chapters) error = "--chapters is an option of --autoplay";
        if (menuActions) error = "--menu-actions is an option of --autoplay";
        if (!steer) error = "--no-steering is an option of --autoplay";
        if (!pictures.empty()) error = "--screenshot-at is an option of --autoplay";
        return std::nullopt;
    }
    args = std::move(rest);
    Options options;
    options.chapters = chapters.value_or(1);
    options.menuActions = menuActions;
    options.steer = steer;
    options.pictures = std::move(pictures);
    return options;
}

// Returns 0 for a completed run and 1 for anything else, including a failed boot or a data folder
// that cannot be made.
int Run(const Options& autoplay, engine::PlayerOptions options, engine::PlayerBackend* backend) {
    std::filesystem::path temporary;
    // Without a given data folder the run gets a new, empty one, so it neither reads nor changes
    // saved progress from elsewhere.
    if (!options.dataDir) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zr-autoplay-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs the string's writable
        // buffer, and the pattern afterwards holds the real path.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "autoplay: cannot make a temporary data folder\n");
            return 1;
        }
        temporary = pattern;
        options.dataDir = pattern;
    }
    options.seed = autoplay.seed;
    // Limits passed in with the player options are cleared, so they cannot cut a run short; the
    // driver decides when it is finished.
    options.frames.reset();
    options.seconds.reset();
    // Each run starts at the same moment and the loop moves the clock by frame deltas, so
    // date-dependent behaviour does not vary with the day of the run.
    engine::Clock::SetFixed(engine::DateTime(2026, 1, 1, engine::DateTimeKind::Utc));

    int exitCode = 1;
    {
        // The inner scope destroys the player before the clock is reset and its temporary data
        // folder is deleted.
        engine::Player player(options);
        if (player.Boot()) {
            // Built after Boot, because the driver reads the screen size for its pointer position
            // as it is constructed.
            Driver driver(autoplay);
            std::int64_t frame = 0;
            double gameTime = 0.0;
            // A viewer watches in real time, at the frame rate the game asked for; the frames stay the
            // fixed delta's, so the game plays as it does headless.
            std::optional<engine::FramePacer> pacer;
            if (backend != nullptr && options.window) {
                const int rate = engine::Time::targetFrameRate();
                // A requested rate of 60 paces frames at 1/60 s; without a positive rate the fixed
                // frame delta is used.
                pacer.emplace(rate > 0 ? 1.0 / rate : options.frameDelta);
            }
            if (backend != nullptr) backend->Started();
            while (!driver.done() && !player.ShouldStop()) {
                if (backend != nullptr) backend->BeforeFrame();
                driver.BeforeFrame(frame, gameTime);
                // The driver can finish while deciding on input, and then no further frame should
                // be stepped.
                if (driver.done()) break;
                if (autoplay.beforeFrame) autoplay.beforeFrame(driver.state(), player);
                player.StepFrame();
                // Hidden, only the pictures' frames are drawn: drawing every frame in software would
                // make a chapter take minutes.
                if (backend != nullptr && (options.window || driver.pictureDue())) backend->AfterFrame();
                // The request was made in this iteration's BeforeFrame, so the frame that was just
                // stepped and drawn is the one to save.
                if (const std::optional<Phase> phase = driver.TakePictureRequest()) {
                    TakePicture(*phase, autoplay, backend, driver);
                }
                engine::Clock::Advance(engine::TimeSpan::FromSeconds(engine::Time::unscaledDeltaTime()));
                // Adds up deltaTime, while the clock above uses the unscaled delta. The attempt
                // budget and the reported durations are measured in this sum.
                gameTime += engine::Time::deltaTime();
                ++frame;
                if (pacer && !player.ShouldStop()) pacer->WaitForNextFrame();
            }
            driver.Finish();
            player.Shutdown();
            exitCode = driver.failed() ? 1 : 0;
        }
    }
    engine::Clock::Reset();
    // The path is set only for a folder made here, so one supplied by the caller is kept. The
    // error_code overload does not throw, and a failed deletion leaves the exit code as it is.
    if (!temporary.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary, ignored);
    }
    return exitCode;
}

} // namespace AutoPlay
