#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "core/variables/ValueDataChanged.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class CurrencySO;
class Requirement;
class UnlockableItemModule;

namespace engine {
class Graphic;
class Image;
} // namespace engine

namespace Corvane::RPG {

class SkillTreeNodeClaimPopup;
class SkillTreeNodeSO;

// The on-screen widget of one node: icon, status colours, claimed and ready marks, and the popup a
// tap opens. Claims through the popup are announced to every widget and screen (OnClaimed).
class SkillTreeNodeUI : public engine::Behaviour {
public:
    enum class Status { RequirementNotMet = 0, RequirementMet = 1, Claimed = 2 };

    struct ViewInfo {
        engine::Color InnerColor = engine::Color::white();
        engine::Color OuterColor = engine::Color::white();
        engine::Color ShadowColor = engine::Color::white();
        static void Reflect(engine::TypeBuilder<ViewInfo>& t);
    };
    struct ViewInfoReference {
        ViewInfo _viewInfo;
        static void Reflect(engine::TypeBuilder<ViewInfoReference>& t);
    };
    using ViewTable = Tessarine::SerializedDataStructure::SerializedDictionary<Status, ViewInfoReference>;
    using WidgetEvent = engine::Event<SkillTreeNodeUI&>;

    // The widget last set up for the node (possibly destroyed since), or none.
    static SkillTreeNodeUI* GetNodeUIBySO(const SkillTreeNodeSO* node);

    SkillTreeNodeClaimPopup* ClaimPopup() const { return _claimPopup.get(); }
    SkillTreeNodeSO* NodeSO() const { return _nodeSO.get(); }
    int32_t NodeLevelIndex() const noexcept { return _nodeLevelIndex; }
    Status status() const noexcept { return _status; }
    bool isReady() const noexcept { return _isReady; }
    bool IsClaimed() const;
    // Requirements met, not claimed, and the screen offers this node now.
    bool IsClaimable() const;

    virtual void Setup(SkillTreeNodeSO* node);
    virtual void UpdateView();
    virtual void SetReady(bool isReady);
    // Bound to the widget's own button: toggles the popup.
    virtual void HandleButtonClicked();
    virtual void SetClaimPopupVisible(bool visible);

    static inline WidgetEvent OnShowClaimPopup = WidgetEvent::WithEmptyHandler();
    static inline WidgetEvent OnClaimed = WidgetEvent::WithEmptyHandler();

    // Editor wiring, for templates built in code.
    struct Parts {
        engine::Ref<engine::Image> iconImage, claimedIcon, readyIcon;
        engine::Ref<SkillTreeNodeClaimPopup> claimPopup;
        engine::Ref<engine::Image> backgroundInnerImage, backgroundOuterImage;
        engine::Ref<engine::Graphic> shadow;
    };
    void parts(Parts value);
    // The wiring as it stands, for widgets that draw the node their own way.
    Parts parts() const;
    ViewTable& statusToViewInfoTable() noexcept { return _statusToViewInfoTable; }

    static void Reflect(engine::TypeBuilder<SkillTreeNodeUI>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void DetermineLevelIndex();
    virtual void UpdateStatus();
    virtual void HandleClaimedByPopup();
    virtual void HandleCurrencyChanged(Tessarine::Events::ValueDataChanged<float> change);
    virtual void HandleAnyShowClaimPopup(SkillTreeNodeUI& other);
    virtual void HandleAnyClaimed(SkillTreeNodeUI& any);
    virtual void InvokeOnClaimed();
    virtual void InvokeOnShowClaimPopup();
    // The node's price tree, taken at setup (none before).
    const std::shared_ptr<Requirement>& unlockRequirement() const noexcept { return _unlockRequirement; }
    // Requirements met, whatever the screen offers.
    bool IsMeetRequirements() const;
    void status(Status value) noexcept { _status = value; }

private:
    void OnPopupClaimed(SkillTreeNodeClaimPopup& popup);
    void StartListeningToCurrency();
    void StopListeningToCurrency();

    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Image> _claimedIcon;
    engine::Ref<engine::Image> _readyIcon;
    engine::Ref<SkillTreeNodeClaimPopup> _claimPopup;
    engine::Ref<engine::Image> _backgroundInnerImage;
    engine::Ref<engine::Image> _backgroundOuterImage;
    // The background's shadow: a graphic drawn under it, tinted per status.
    engine::Ref<engine::Graphic> _shadow;
    ViewTable _statusToViewInfoTable;

    engine::Ref<SkillTreeNodeSO> _nodeSO;
    std::shared_ptr<UnlockableItemModule> _unlockableModule;
    std::shared_ptr<Requirement> _unlockRequirement;
    bool _isReady = false;
    int32_t _nodeLevelIndex = 0;
    Status _status = Status::RequirementNotMet;
    // The currency asset listened to while enabled; the same asset is left on disable.
    engine::Ref<CurrencySO> _listenedCurrency;
    // The popup whose claim request is followed.
    engine::Ref<SkillTreeNodeClaimPopup> _followedPopup;

    static std::unordered_map<std::string, engine::Ref<SkillTreeNodeUI>> _nodeIdToUITable;
    static std::unordered_map<std::string, int32_t> _rewardIdToCurrentLevelTable;
};

ZR_ENUM(SkillTreeNodeUI::Status, "Corvane::RPG::SkillTreeNodeUI::Status", RequirementNotMet, RequirementMet,
        Claimed)

} // namespace Corvane::RPG
