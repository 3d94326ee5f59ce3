/*
 * Works the menus through Hands as a player would and checks what the presses did. InMainScene
 * goes by a fixed priority: settle a claim tapped earlier, close an open leaderboard, obey the
 * first-time overlay, run the optional menu actions, and last press start. BeforeRun does the like
 * for the pause menu inside a level. A call makes at most one tap and returns, so most results are
 * read on a later call from members that hold what was expected, such as m_Claiming or
 * m_ExpectedSetting. A control that is found but not reachable yet is looked at again on the next
 * call, while `state` names what is being waited for.
 */
#include "game/AutoPlayMenu.h"

#include "arena/LeaderboardUI.h"
#include "items/CurrencyManager.h"
#include "items/CurrencySO.h"
#include "items/CurrencyType.h"
#include "items/UnlockableItemModule.h"
#include "items/requirements/Requirement_Currency.h"
#include "levels/FTUEHelper.h"
#include "levels/FTUEManager.h"
#include "levels/chapters/ChapterSelection.h"
#include "levels/chapters/ZR_ChapterStorage.h"
#include "levels/menus/MainUI.h"
#include "levels/menus/PauseScreen.h"
#include "levels/menus/SettingScreen.h"
#include "levels/skilltree/SkillTreeUI.h"
#include "levels/skilltree/SkillTreeWidgets.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"
#include "ui/navigation/DockerButton.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/FindObjects.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

#include <cmath>

namespace AutoPlay {

// Tells from the object state alone whether a press could work, without asking what lies on top;
// Reachable adds that. A null button is simply not pressable, so optional references can be passed
// straight in.
bool Pressable(const engine::Button* button) {
    if (button == nullptr || !button->sceneObject().activeInHierarchy() || !button->interactable())
        return false;
    // Starts at the button's own object, since a canvas group there or on a parent can switch it
    // off.
    for (const engine::Transform* t = &button->transform(); t != nullptr; t = t->parent()) {
        const auto* group = t->sceneObject().GetComponent<engine::CanvasGroup>();
        if (group == nullptr) continue;
        // Tests each group's own alpha, not the product up the chain: a page halfway through its
        // fade, at 0.5, blocks the button, and 0.99 leaves room for a fade that ends just short of
        // 1.
        if (!group->interactable() || !group->blocksRaycasts() || group->alpha() < 0.99f) return false;
        // Comes after the test above, so a group that ignores its parents still counts itself; a
        // hidden group further up then no longer matters.
        if (group->ignoreParentGroups()) break;
    }
    return true;
}

namespace {

// An upright box in screen pixels, with min no greater than max on both axes.
struct ScreenRect {
    engine::Vector2 min;
    engine::Vector2 max;
};

// Empty when the control has no RectTransform or sits under no canvas, because there is then no
// way to place it on the screen.
std::optional<ScreenRect> ScreenRectOf(const engine::Component& control) {
    const auto* rect = control.sceneObject().GetComponent<engine::RectTransform>();
    auto* canvas = control.sceneObject().GetComponentInParent<engine::Canvas>();
    if (rect == nullptr || canvas == nullptr) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Camera* camera = engine::RectTransformUtility::EventCamera(*canvas);
    // Corners 0 and 2 are the opposite ends of a diagonal, which is enough for an upright
    // rectangle.
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    // Sorts the two points per axis, so a flipped control still gives a proper box: (300, 80) and
    // (100, 200) become min (100, 80) and max (300, 200).
    return ScreenRect{{std::fmin(a.x, b.x), std::fmin(a.y, b.y)}, {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}};
}

// The overlay's cut-out lies over this control: the same place and size, as the overlay copies them.
bool UnderCutOut(const ScreenRect& cutOut, const engine::Component* control) {
    // An inactive control may still have its old rectangle, so it must be ruled out before the
    // places are compared.
    if (control == nullptr || !control->sceneObject().activeInHierarchy()) return false;
    const auto rect = ScreenRectOf(*control);
    if (!rect) return false;
    // Allowed per edge, for rounding between the overlay's copy and the control. With a cut-out
    // starting at x = 100, a control starting at 101.5 matches and one starting at 97 does not.
    constexpr float k_Slack = 2.0f; // pixels
    return std::fabs(rect->min.x - cutOut.min.x) <= k_Slack &&
           std::fabs(rect->min.y - cutOut.min.y) <= k_Slack &&
           std::fabs(rect->max.x - cutOut.max.x) <= k_Slack &&
           std::fabs(rect->max.y - cutOut.max.y) <= k_Slack;
}

// The cut-out of the first-time overlay while the overlay is fully shown, as a player sees it.
std::optional<ScreenRect> ShownCutOut() {
    // Empty also while the overlay fades in or out, which lets InMainScene wait under its own
    // first-time states.
    const FTUEManager* overlay = FTUEManager::Instance();
    if (overlay == nullptr || !overlay->maskImg || !overlay->visibilityController) return std::nullopt;
    const engine::CanvasGroup* group = overlay->visibilityController->canvasGroup().get();
    // The same threshold as in Pressable; an overlay that lets raycasts through is not holding the
    // player to one control.
    if (group == nullptr || group->alpha() < 0.99f || !group->blocksRaycasts()) return std::nullopt;
    return ScreenRectOf(*overlay->maskImg);
}

// A total since recording began, so a caller must take the difference of two counts. Without an
// installed recorder it stays 0, and CheckClaim then reports a missing event.
std::size_t UpgradeEvents() {
    const auto* sdk = engine::RecordingGameAnalyticsSdk::Installed();
    if (sdk == nullptr) return 0;
    std::size_t count = 0;
    for (const auto& call : sdk->calls())
        if (call.kind == engine::GameAnalyticsCall::Kind::DesignEvent &&
            call.eventId.rfind("UpgradedSkillTree:", 0) == 0)
            ++count;
    return count;
}

// Searches from the newest call backwards; the empty result means no such event has been recorded.
std::string LastUpgradeEvent() {
    const auto* sdk = engine::RecordingGameAnalyticsSdk::Installed();
    if (sdk == nullptr) return "";
    const auto& calls = sdk->calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->kind == engine::GameAnalyticsCall::Kind::DesignEvent &&
            it->eventId.rfind("UpgradedSkillTree:", 0) == 0)
            return it->eventId;
    return "";
}

// Cut down to whole coins, and 0 when the manager or the currency is missing.
int Coins() {
    const CurrencyManager* currencies = CurrencyManager::Instance();
    const CurrencySO* currency =
        currencies != nullptr ? currencies->GetCurrencySO(CurrencyType::Standard) : nullptr;
    return currency != nullptr ? static_cast<int>(currency->value()) : 0;
}

// True until the last of the three steps is stored; InMainScene holds back the ordinary start
// press for that long.
bool AnySkillTreeStepPending() {
    return !FTUEHelper::IsCompleted(FTUESaveKey::ForceUpgradeSkillTree_1) ||
           !FTUEHelper::IsCompleted(FTUESaveKey::ForceUpgradeSkillTree_2) ||
           !FTUEHelper::IsCompleted(FTUESaveKey::ForceUpgradeSkillTree_3);
}

} // namespace

// The point Reachable probes. Unlike ScreenRectOf it takes the middle in world space and projects
// it once: corners (0, 0) and (200, 100) give (100, 50) before the projection.
std::optional<engine::Vector2> ScreenPointOf(const engine::Component& control) {
    const auto* rect = control.sceneObject().GetComponent<engine::RectTransform>();
    auto* canvas = control.sceneObject().GetComponentInParent<engine::Canvas>();
    if (rect == nullptr || canvas == nullptr) return std::nullopt;
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    return engine::RectTransformUtility::WorldToScreenPoint(
        engine::RectTransformUtility::EventCamera(*canvas), middle);
}

namespace {

// Pressable, and the first thing the hit test meets at its middle is the button or a part of it: a
// menu button under a page still fading out waits instead of being tapped for nothing.
bool Reachable(const engine::Button* button) {
    // Goes first because it is cheaper than a raycast and also rules out null before the button is
    // dereferenced.
    if (!Pressable(button)) return false;
    const engine::EventSystem* events = engine::EventSystem::current();
    const auto point = ScreenPointOf(*button);
    if (events == nullptr || !point) return false;
    engine::PointerEventData pointer;
    pointer.position = *point;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    // Looks at the front hit alone: a button that is hit further down the list is covered by
    // something and would not get the tap.
    if (hits.empty() || hits.front().gameObject == nullptr) return false;
    // The hit is often a label or icon inside the button, so the search climbs from the hit to the
    // button. A hit on a parent of the button does not count.
    for (const engine::Transform* t = &hits.front().gameObject->transform(); t != nullptr; t = t->parent())
        if (&t->sceneObject() == &button->sceneObject()) return true;
    return false;
}

// The button of that name under the component's object (the menus' own controls have no field of
// their own for it).
engine::Button* ButtonNamed(const engine::Component& under, const std::string& name) {
    // Takes the first match, which may be inactive, so callers still have to test the result
    // before tapping it.
    for (engine::Button* button : under.sceneObject().GetComponentsInChildren<engine::Button>(true))
        if (button->sceneObject().name() == name) return button;
    return nullptr;
}

// Searches the scene instead of one object's children. A null result passes through Reachable as
// not reachable, so a step waits for a button that is not there yet.
engine::Button* SceneButtonNamed(const std::string& name) {
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
        if (button->sceneObject().name() == name) return button;
    return nullptr;
}

// Looks a menu step may wait for its control (a page's fade) before the run names it stuck.
constexpr int k_StepLooks = 600;

} // namespace

void MenuPlayer::InMainScene(Hands& hands, std::string& state) {
    // Must run before a new tap, so that the coin and event differences belong to this one claim.
    if (m_Claiming) CheckClaim(hands);
    if (CloseLeaderboard(hands, state)) return;
    if (FollowOverlay(hands, state)) return;
    // Until this first step is stored neither wait below applies, and the call goes on to the
    // ordinary start press.
    const bool firstWon = FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1);
    const bool secondDone = FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_2);
    // A first-time step still to come: the overlay will point at its control.
    if (firstWon && !secondDone) {
        state = "main menu waiting for the highlighted start button";
        return;
    }
    if (secondDone && AnySkillTreeStepPending()) {
        // Keeps the name of the last highlighted control when the overlay is briefly gone between
        // two steps, so an overrun can still tell where the run got stuck.
        if (state.rfind("main menu: the highlighted", 0) != 0)
            state = "main menu waiting for the highlighted skill-tree control";
        return;
    }
    // The menu actions start from the main page, as the start button does.
    if (m_MenuActions && m_Step != Step::Done && (m_Step != Step::Settings || StartReachable()) &&
        MenuActions(hands, state))
        return;
    // Also helps the menu actions: while their settings step waits for the main page, this call is
    // what taps the main tab to get there.
    StartLevel(hands, state);
}

// Returns true as long as a board is open, which holds back the overlay, the menu actions and the
// start press.
bool MenuPlayer::CloseLeaderboard(Hands& hands, std::string& state) {
    for (const LeaderboardUI* board : engine::FindObjectsOfType<LeaderboardUI>()) {
        engine::Button* close = ButtonNamed(*board, "Close");
        if (close == nullptr || !close->sceneObject().activeInHierarchy()) continue;
        state = "main menu: the leaderboard open";
        // The remembered button keeps a board that is still closing from being tapped a second
        // time; the call just waits until its close button goes inactive.
        if (m_LeaderboardClose.get() == close || !Reachable(close)) return true;
        m_LeaderboardClose = engine::Ref<engine::Button>(close);
        hands.Line("main menu: leaderboard closed");
        hands.Tap(*close);
        return true;
    }
    return false;
}

// Finds the control to press by comparing places on the screen, not by asking the overlay which
// step it is at. False means no overlay is fully shown; otherwise the call is used up, even when
// nothing was tapped.
bool MenuPlayer::FollowOverlay(Hands& hands, std::string& state) {
    const auto cutOut = ShownCutOut();
    if (!cutOut) return false;
    for (const MainUI* menu : engine::FindObjectsOfType<MainUI>()) {
        // The image that is highlighted and the button that is tapped are separate references, so
        // the match and the reach test use different objects.
        if (!UnderCutOut(*cutOut, menu->startBtnFTUEImg.get())) continue;
        state = "main menu: the highlighted start button";
        if (!Reachable(menu->startBtn.get())) return true;
        hands.Line("main menu: start (highlighted), coins " + std::to_string(Coins()));
        hands.Tap(*menu->startBtn);
        return true;
    }
    for (const UpgradeSkillTreeTab* tab : engine::FindObjectsOfType<UpgradeSkillTreeTab>()) {
        if (!UnderCutOut(*cutOut, tab->tabBtnImg.get())) continue;
        state = "main menu: the highlighted skill-tree tab";
        if (!Reachable(tab->tabBtn.get())) return true;
        hands.Line("main menu: skill-tree tab (highlighted)");
        hands.Tap(*tab->tabBtn);
        return true;
    }
    // An open popup's claim button lies over its own node: the popup is looked at first.
    for (SkillTreeNodePopup* popup : engine::FindObjectsOfType<SkillTreeNodePopup>()) {
        if (!UnderCutOut(*cutOut, popup->buyButtonImage())) continue;
        // The popup lies under the node it belongs to, and that node is what CheckClaim needs
        // later.
        auto* node = popup->GetComponentInParent<SkillTreeNode>(true);
        const engine::Button* buy = popup->parts().claimByCurrencyButton.get();
        const std::string name = node != nullptr && node->NodeSO() != nullptr ? node->NodeSO()->name() : "?";
        state =
            "main menu: the highlighted claim button of " + name + " (coins " + std::to_string(Coins()) + ")";
        if (node == nullptr || !Reachable(buy)) {
            // The overlay blocks every other way out: a claim nobody can pay is a soft lock.
            if (++m_BlockedClaimLooks > k_BlockedClaimLooks)
                hands.Fail("soft lock in the skill tree: the highlighted claim button of " + name +
                           " cannot be pressed with " + std::to_string(Coins()) + " coins");
            return true;
        }
        // Goes back to zero here alone, so blocked looks add up until a claim button can really be
        // pressed.
        m_BlockedClaimLooks = 0;
        // Everything CheckClaim compares is stored before the tap, because the tap may already
        // spend the coins and send the event.
        m_Claiming = engine::Ref<SkillTreeNode>(node);
        m_CoinsBeforeClaim = Coins();
        m_UpgradeEventsBeforeClaim = UpgradeEvents();
        hands.Tap(*buy);
        return true;
    }
    for (SkillTreeNode* node : engine::FindObjectsOfType<SkillTreeNode>()) {
        if (!UnderCutOut(*cutOut, node->backgroundOuterImage())) continue;
        const std::string name = node->NodeSO() != nullptr ? node->NodeSO()->name() : "?";
        state = "main menu: the highlighted node " + name;
        const engine::Button* button = node->GetComponent<engine::Button>();
        if (!Reachable(button)) return true;
        hands.Line("skill tree: node " + name + " (highlighted)");
        hands.Tap(*button);
        return true;
    }
    // Still returns true: pressing some other control would go against the overlay, so the run
    // waits and an overrun reports this state.
    state = "main menu: the first-time overlay over no control the player can find";
    return true;
}

void MenuPlayer::CheckClaim(Hands& hands) {
    SkillTreeNode* node = m_Claiming.get();
    // Cleared before the first return, so a claim is checked once whether it succeeded or failed.
    m_Claiming.reset();
    const Corvane::RPG::SkillTreeNodeSO* asset = node != nullptr ? node->NodeSO() : nullptr;
    if (asset == nullptr) return hands.Fail("skill tree: the claimed node went away");
    if (!asset->IsClaimed())
        return hands.Fail("skill tree: the claim button of " + asset->name() + " claimed nothing");
    // Counts after the two checks above, so a failed claim does not shift which first-time keys
    // are expected below.
    ++m_Claims;
    const int coins = Coins();
    // With 120 coins before and 70 now, 50 were paid; coins gained in between would make this too
    // small.
    const int paid = m_CoinsBeforeClaim - coins;
    const std::size_t events = UpgradeEvents() - m_UpgradeEventsBeforeClaim;
    hands.Line("skill tree: claim " + std::to_string(m_Claims) + " " + asset->name() + " \"" +
               asset->ValueString() + "\", coins -" + std::to_string(paid) + " = " + std::to_string(coins) +
               ", " + LastUpgradeEvent());
    // Gathers the mismatches so that one failure line names them together.
    std::string problems;
    // Null when the unlock requirement is not a plain currency requirement; the price is then not
    // compared.
    const auto* price = dynamic_cast<const Requirement_Currency*>(
        asset->UnlockableModule() != nullptr ? asset->UnlockableModule()->GetUnlockRequirementTree().get()
                                             : nullptr);
    if (price != nullptr && static_cast<float>(paid) != price->requiredAmountOfCurrency())
        problems += "; paid " + std::to_string(paid) + " for a price of " +
                    std::to_string(static_cast<int>(price->requiredAmountOfCurrency()));
    // Both a missing event and a doubled one count as a problem.
    if (events != 1) problems += "; " + std::to_string(events) + " \"UpgradedSkillTree:\" design events";
    // The first three claims are the first-time steps, each stored as it is claimed.
    constexpr FTUESaveKey k_Forced[] = {FTUESaveKey::ForceUpgradeSkillTree_1,
                                        FTUESaveKey::ForceUpgradeSkillTree_2,
                                        FTUESaveKey::ForceUpgradeSkillTree_3};
    for (int i = 0; i < 3; ++i) {
        // After the second claim the first two keys must be set and the third must not; from the
        // third claim on, the three of them must be.
        const bool expected = i < m_Claims;
        if (FTUEHelper::IsCompleted(k_Forced[i]) != expected)
            problems += "; ForceUpgradeSkillTree_" + std::to_string(i + 1) + (expected ? " not set" : " set");
    }
    if (!problems.empty()) hands.Fail("skill tree: claim of " + asset->name() + problems);
}

// A reachable start button serves as the sign that the main page is up and its fade is over.
bool MenuPlayer::StartReachable() {
    for (const MainUI* menu : engine::FindObjectsOfType<MainUI>())
        if (Reachable(menu->startBtn.get())) return true;
    return false;
}

void MenuPlayer::StartLevel(Hands& hands, std::string& state) {
    for (const MainUI* menu : engine::FindObjectsOfType<MainUI>()) {
        if (!Reachable(menu->startBtn.get())) continue;
        // Drops what is left of the wait, so the next visit to another page can go for the main
        // tab at once.
        m_MainTabWait = 0;
        hands.Line("main menu: start, coins " + std::to_string(Coins()));
        hands.Tap(*menu->startBtn);
        return;
    }
    // Another page is up: back to the main one, once its fade has had time.
    state = "main menu waiting for the start button";
    // Keeps the tab from being tapped again during the page's fade: after a tap the next 30 calls
    // only count down, and the 31st may look for the tab again.
    if (m_MainTabWait > 0) {
        --m_MainTabWait;
        return;
    }
    for (DockerButton* tab : engine::FindObjectsOfType<DockerButton>()) {
        if (tab->ButtonType() != ButtonType::Main || !Reachable(tab->Button())) continue;
        constexpr int k_PageFadeLooks = 30;
        m_MainTabWait = k_PageFadeLooks;
        hands.Line("main menu: main tab");
        hands.Tap(*tab->Button());
        return;
    }
}

// Advances by at most one step per call and returns true while it is at work, including the call
// that confirms the chapter; the start press therefore comes on a later call.
bool MenuPlayer::MenuActions(Hands& hands, std::string& state) {
    if (m_Step == Step::Done) return false;
    const auto settingsList = engine::FindObjectsOfType<SettingScreen>();
    SettingScreen* settings = settingsList.empty() ? nullptr : settingsList.front();
    const auto screens = engine::FindObjectsOfType<ChapterSelectionScreen>();
    ChapterSelectionScreen* chapters = screens.empty() ? nullptr : screens.front();
    const auto lists = engine::FindObjectsOfType<ChapterSelection>();
    const ChapterSelection* list = lists.empty() ? nullptr : lists.front();
    // Moves m_Step on only when the button was really tapped, so a case can compare m_Step
    // afterwards to learn whether that happened. The wait count starts over with each tap, and the
    // 601st blocked look in a row fails the run.
    const auto tap = [&](const engine::Button* button, const std::string& what, Step next) {
        state = "main menu: " + what;
        if (!Reachable(button)) {
            if (++m_Waited > k_StepLooks) hands.Fail("main menu: cannot reach " + what);
            return;
        }
        m_Waited = 0;
        hands.Tap(*button);
        m_Step = next;
    };
    switch (m_Step) {
    case Step::Settings:
        // The comma reports the failure and still returns true, so InMainScene does not go on to
        // press start.
        if (settings == nullptr) return hands.Fail("main menu: no settings screen"), true;
        tap(SceneButtonNamed("SettingsButton"), "the settings button", Step::Toggles);
        return true;
    // Makes six taps in the order haptics, sounds, music, twice over, so each switch is tried both
    // ways and ends where it began. A call first checks the previous tap, then makes the next one.
    case Step::Toggles: {
        const bool values[] = {settings->GetHapticsSetting(), settings->GetSoundsSetting(),
                               settings->GetMusicsSetting()};
        const char* names[] = {"haptics", "sounds", "music"};
        if (m_ExpectedSetting >= 0) {
            // m_Toggles was already raised by the tap being checked: after the fourth tap it is 4,
            // and (4 - 1) % 3 = 0 is haptics again.
            const int last = (m_Toggles - 1) % 3;
            if (values[last] != (m_ExpectedSetting == 1))
                return hands.Fail(std::string("settings: the ") + names[last] + " switch stored nothing"),
                       true;
            hands.Line(std::string("menu: settings ") + names[last] + (values[last] ? " on" : " off"));
            // Negative means no tap is waiting for its check, so a call spent waiting for the next
            // switch does not log this one again.
            m_ExpectedSetting = -1;
        }
        // Stands after the check, so the sixth tap is verified before the settings are closed.
        if (m_Toggles == 6) {
            m_Step = Step::CloseSettings;
            return true;
        }
        // Must stay in the order of `values` and `names`, since one index is used for the three.
        const ToggleButton* toggles[] = {settings->_hapticSettingToggle.get(),
                                         settings->_soundsSettingToggle.get(),
                                         settings->_musicSettingToggle.get()};
        const int i = m_Toggles % 3;
        const engine::Button* button =
            toggles[i] != nullptr ? toggles[i]->GetComponent<engine::Button>() : nullptr;
        state = std::string("main menu: the ") + names[i] + " switch";
        if (!Reachable(button)) {
            if (++m_Waited > k_StepLooks)
                hands.Fail("main menu: cannot reach the " + std::string(names[i]) + " switch");
            return true;
        }
        m_Waited = 0;
        // Taken from the value before the tap: a switch that is on must read off on the next call.
        m_ExpectedSetting = values[i] ? 0 : 1;
        ++m_Toggles;
        hands.Tap(*button);
        return true;
    }
    case Step::CloseSettings:
        tap(ButtonNamed(*settings, "Close"), "the settings' close button", Step::Chapters);
        return true;
    case Step::Chapters: {
        const auto previews = engine::FindObjectsOfType<ChapterPreview>();
        if (previews.empty() || chapters == nullptr || list == nullptr)
            return hands.Fail("main menu: no chapter preview or selection"), true;
        tap(previews.front()->selectButton.get(), "the chapter preview", Step::Card);
        return true;
    }
    case Step::Card: {
        const ZR_ChapterStorage* storage = list->chapterStorage.get();
        // Counted from zero: a reached value of 1 picks the second card and is reported as chapter
        // 2. A value outside the list leaves no card and fails the run.
        const int reached = storage != nullptr ? storage->GetCurrentChapterUncapped() : 0;
        const auto& options = list->options();
        const ChapterOption* card = reached >= 0 && static_cast<std::size_t>(reached) < options.size()
                                        ? options[static_cast<std::size_t>(reached)].get()
                                        : nullptr;
        if (card == nullptr) return hands.Fail("main menu: no card for the reached chapter"), true;
        tap(card->selectButton.get(), "the card of chapter " + std::to_string(reached + 1), Step::Confirm);
        // True only on the call that made the tap; waiting calls leave the step at Card and write
        // no line.
        if (m_Step == Step::Confirm) hands.Line("menu: chapter " + std::to_string(reached + 1) + " picked");
        return true;
    }
    case Step::Confirm:
        tap(chapters->selectButton.get(), "the chapters' confirm button", Step::Done);
        // Reads the selection in the same call as the tap, so the comparison relies on the confirm
        // button taking effect within Tap.
        if (m_Step == Step::Done) {
            const ZR_ChapterStorage* storage = list->chapterStorage.get();
            if (storage != nullptr) {
                const int selected = storage->GetSelectedChapterUncapped();
                const int reached = storage->GetCurrentChapterUncapped();
                hands.Line("menu: chapter confirmed, selected " + std::to_string(selected + 1) +
                           " of reached " + std::to_string(reached + 1));
                // The reached chapter's card was picked: the next start plays it.
                if (selected != reached) hands.Fail("main menu: the confirmed pick is not the picked card");
            }
        }
        return true;
    case Step::Done:
        break;
    }
    return false;
}

// Walks through open, resume, open again and leave, once per run. Nothing means no pause step is
// due, Acting that one is waiting or was just tapped, and Left is returned on the single call that
// taps the leave button.
MenuPlayer::InLevel MenuPlayer::BeforeRun(Hands& hands, std::string& state) {
    if (!m_MenuActions || m_Pause == Pause::Done || !FTUEHelper::IsCompleted(FTUESaveKey::ForcePlayChapter_1))
        return InLevel::Nothing;
    const auto screens = engine::FindObjectsOfType<PauseScreen>();
    const PauseScreen* pause = screens.empty() ? nullptr : screens.front();
    if (pause == nullptr) {
        hands.Fail("level: no pause menu");
        return InLevel::Acting;
    }
    // Only tests and counts, unlike the tap helper in MenuActions, because the cases check the
    // time scale between reaching a button and tapping it. A true result also proves the button is
    // not null.
    const auto reach = [&](const engine::Button* button, const std::string& what) {
        state = "pause menu: " + what;
        if (Reachable(button)) {
            m_Waited = 0;
            return true;
        }
        if (++m_Waited > k_StepLooks) hands.Fail("pause menu: cannot reach " + what);
        return false;
    };
    // Read before the taps below, which may change it.
    const float scale = engine::Time::timeScale();
    switch (m_Pause) {
    case Pause::Open:
    case Pause::Reopen:
        if (!reach(SceneButtonNamed("PauseButton"), "the pause button")) return InLevel::Acting;
        // The second opening checks the first resume: a scale of 1 before the pause must be
        // exactly 1 again here.
        if (m_Pause == Pause::Reopen && scale != m_TimeScaleBeforePause)
            hands.Fail("pause menu: closing it left time scale " + std::to_string(scale) + " for " +
                       std::to_string(m_TimeScaleBeforePause));
        m_TimeScaleBeforePause = scale;
        hands.Tap(*SceneButtonNamed("PauseButton"));
        if (m_Pause == Pause::Reopen) hands.Line("menu: paused again");
        // The first opening leads to the resume button and the second to the leave button.
        m_Pause = m_Pause == Pause::Open ? Pause::Resume : Pause::Leave;
        return InLevel::Acting;
    case Pause::Resume:
        if (!reach(ButtonNamed(*pause, "Resume"), "the resume button")) return InLevel::Acting;
        // An open pause menu must have stopped the time entirely; the line below states 0 on the
        // strength of this check.
        if (scale != 0.0f) hands.Fail("pause menu: open at time scale " + std::to_string(scale));
        hands.Line("menu: paused at time scale 0, resumed");
        hands.Tap(*ButtonNamed(*pause, "Resume"));
        m_Pause = Pause::Reopen;
        return InLevel::Acting;
    case Pause::Leave:
        if (!reach(ButtonNamed(*pause, "Leave"), "the leave button")) return InLevel::Acting;
        if (scale != 0.0f) hands.Fail("pause menu: open at time scale " + std::to_string(scale));
        hands.Line("menu: left the level");
        hands.Tap(*ButtonNamed(*pause, "Leave"));
        // Set along with the leave tap, so the level played afterwards is not paused again.
        m_Pause = Pause::Done;
        return InLevel::Left;
    case Pause::Done:
        break;
    }
    return InLevel::Nothing;
}

} // namespace AutoPlay
