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

    // The number of skill-tree claims seen so far.
    int claims() const noexcept { return m_Claims; }

private:
    // The control under the first-time overlay's cut-out, tapped; false while there is none to tap.
    bool FollowOverlay(Hands& hands, std::string& state);
    // The claim the last tap on a claim button asked for, checked and reported.
    void CheckClaim(Hands& hands);
    void StartLevel(Hands& hands, std::string& state);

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
};

} // namespace AutoPlay
