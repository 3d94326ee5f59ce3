#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "live/RVButtonBehavior.h"

#include <cstdint>
#include <memory>

class GrayscaleUI;
class Requirement;
class Requirement_Currency;
class Requirement_RewardedAd;
class UnlockableItemModule;

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RichText;
} // namespace engine

namespace Corvane::RPG {

class SkillTreeNodeSO;

// The small popup of one node: title, level, value and description, and exactly one way to claim it
// chosen by the root of the node's price (currency, rewarded video or free). A claim button only asks
// for the claim (OnClaimed); the node widget carries it out.
class SkillTreeNodeClaimPopup : public engine::Behaviour {
public:
    using PopupEvent = engine::Event<SkillTreeNodeClaimPopup&>;

    // Every popup that is currently enabled hides itself.
    static void CloseAll();

    bool IsVisible() const;
    SkillTreeNodeSO* NodeSO() const { return _nodeSO.get(); }
    bool IsClaimed() const;
    virtual bool IsClaimable() const { return _isClaimable; }
    virtual void IsClaimable(bool value) { _isClaimable = value; }
    virtual int32_t NodeLevelIndex() const { return _nodeLevelIndex; }
    virtual void NodeLevelIndex(int32_t value) { _nodeLevelIndex = value; }

    virtual void Setup(SkillTreeNodeSO* node);
    virtual void SetVisible(bool visible);

    PopupEvent OnClaimed = PopupEvent::WithEmptyHandler();
    static inline engine::Event<> OnCommandCloseAll = engine::Event<>::WithEmptyHandler();

    // Editor wiring, for templates built in code.
    struct Parts {
        engine::Ref<engine::RichText> titleText, valueText, descriptionText, priceText;
        bool showLevel = false;
        engine::Ref<engine::Image> claimedIcon;
        engine::Ref<GrayscaleUI> grayscaleUI;
        engine::Ref<engine::CanvasGroup> buttonsCanvasGroup;
        engine::Ref<engine::Button> claimByCurrencyButton, freeClaimButton;
        engine::Ref<Monetization::RVButtonBehavior> claimByRVButton;
    };
    void parts(Parts value);
    // The wiring as it stands, for popups that lay themselves out their own way.
    Parts parts() const;

    static void Reflect(engine::TypeBuilder<SkillTreeNodeClaimPopup>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void SetupContent();
    virtual void SetupCurrencyRequirement(const std::shared_ptr<Requirement_Currency>& requirement);
    virtual void SetupRVRequirement(const std::shared_ptr<Requirement_RewardedAd>& requirement);
    virtual void SetupFreeRequirement();
    virtual void HandleCommandCloseAll();
    virtual void InvokeOnClaimed();

private:
    void OnCurrencyClaimClicked();
    void OnFreeClaimClicked();
    void OnVideoRewardGranted(const Monetization::RVButtonBehavior::RewardGrantedEventData& data);

    engine::Ref<engine::RichText> _titleText;
    engine::Ref<engine::RichText> _valueText;
    engine::Ref<engine::RichText> _descriptionText;
    engine::Ref<engine::RichText> _priceText;
    bool _showLevel = false;
    engine::Ref<engine::Image> _claimedIcon;
    engine::Ref<GrayscaleUI> _grayscaleUI;
    engine::Ref<engine::CanvasGroup> _buttonsCanvasGroup;
    engine::Ref<engine::Button> _claimByCurrencyButton;
    engine::Ref<engine::Button> _freeClaimButton;
    engine::Ref<Monetization::RVButtonBehavior> _claimByRVButton;

    bool _isClaimable = false;
    int32_t _nodeLevelIndex = 0;
    engine::Ref<SkillTreeNodeSO> _nodeSO;
    std::shared_ptr<UnlockableItemModule> _unlockableModule;
    std::shared_ptr<Requirement> _unlockReq;
    // The video price the video button counts towards.
    std::weak_ptr<Requirement_RewardedAd> _videoRequirement;
};

} // namespace Corvane::RPG
