#pragma once
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

#include <cstddef>
#include <optional>
#include <string>

class SkillTreeNode;

namespace engine {
class Button;
class Component;
} // namespace engine

// The auto-play's main-menu player: what a player does in the main scene (the start button, the
// first-time skill tree, the optional menu actions) and, with the menu actions on, the pause menu of a
// level. It acts only through taps the engine's hit test delivers, so a control the first-time cover
// hides never gets one.
namespace AutoPlay {

// Whether a player could press the control now: live, interactable, and every canvas group above it
// visible and letting taps through. Whether the tap lands is the hit test's business.
bool Pressable(const engine::Button* button);

// The screen point of the middle of a control, or none outside a canvas.
std::optional<engine::Vector2> ScreenPointOf(const engine::Component& control);

// What the menu player asks of the driver that owns the input and the output.
class Hands {
public:
    virtual ~Hands() = default;
    // A tap on the middle of the control: press this frame, release the next.
    virtual void Tap(const engine::Component& control) = 0;
    virtual void Line(const std::string& text) = 0;
    // Ends the run as failed, with an error line.
    virtual void Fail(const std::string& text) = 0;
};

class MenuPlayer {
public:
    explicit MenuPlayer(bool menuActions) : m_MenuActions(menuActions) {}

    // One look at the main scene, once its load and readiness checks are through: follows the first-time
    // overlay (start button, skill-tree tab, node, claim button), back to the main page, then the start
    // button. `state` names what it waits for.
    void InMainScene(Hands& hands, std::string& state);

    // What the menu player did in a level about to run (with the menu actions on): nothing, a step of the
    // pause menu (the driver waits), or the level left through the pause menu (the attempt ends unpaid).
    enum class InLevel { Nothing, Acting, Left };
    // Called while a run waits to be started: after the first win (the pause menu can leave then), once
    // per play: pause and resume, then pause and leave.
    InLevel BeforeRun(Hands& hands, std::string& state);
    // The pause menu is open by its hand: the level is frozen and only the menu player can go on.
    bool InPauseMenu() const noexcept { return m_Pause == Pause::Resume || m_Pause == Pause::Leave; }

    // The number of skill-tree claims seen so far.
    int claims() const noexcept { return m_Claims; }

private:
    // The leaderboard that opens over the menu by itself, closed by its button; false while none is open.
    bool CloseLeaderboard(Hands& hands, std::string& state);
    // The control under the first-time overlay's cut-out, tapped; false while there is none to tap.
    bool FollowOverlay(Hands& hands, std::string& state);
    // The claim the last tap on a claim button asked for, checked and reported.
    void CheckClaim(Hands& hands);
    void StartLevel(Hands& hands, std::string& state);
    static bool StartReachable();
    // The main-menu actions, once per play: the settings switched off and on again, the reached chapter's
    // card picked and confirmed. False once they are done.
    bool MenuActions(Hands& hands, std::string& state);

    enum class Step { Settings, Toggles, CloseSettings, Chapters, Card, Confirm, Done };
    Step m_Step = Step::Settings;
    int m_Toggles = 0;          // switch taps made, three off and three back on
    int m_ExpectedSetting = -1; // the value the last switch tap should have stored
    int m_Waited = 0;           // looks spent waiting for the current step's control
    enum class Pause { Open, Resume, Reopen, Leave, Done };
    Pause m_Pause = Pause::Open;
    float m_TimeScaleBeforePause = 1.0f;

    bool m_MenuActions = false;
    int m_Claims = 0;
    // The claim button tapped and what it was to buy, until the next look.
    engine::Ref<SkillTreeNode> m_Claiming;
    int m_CoinsBeforeClaim = 0;
    std::size_t m_UpgradeEventsBeforeClaim = 0;
    // Looks at a highlighted claim button that cannot be pressed; past the limit (two seconds of frames,
    // far beyond the popup's fade) the run is a soft lock.
    static constexpr int k_BlockedClaimLooks = 120;
    int m_BlockedClaimLooks = 0;
    // Frames left before the main tab may be tapped again while its page fades in.
    int m_MainTabWait = 0;
    // The leaderboard's close button once tapped: it is not tapped again while the board fades out.
    engine::Ref<engine::Button> m_LeaderboardClose;
};

} // namespace AutoPlay
