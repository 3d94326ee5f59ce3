/*
 * Drives the widget of one skill node: Setup() binds it to a node asset, its price and its popup,
 * and UpdateView() redraws marks and colours from the claimed state and the ready flag. Redraws
 * follow a change of the listened currency, a SetReady() call and the static OnClaimed event,
 * which widgets follow from waking until they are destroyed. A tap toggles the popup; the popup's
 * own claim event leads to the node's Claim(), after which the popup closes and OnClaimed is
 * raised. Two static tables are shared by all widgets, one finding a widget by node id, the other
 * numbering nodes that grant the same effect.
 */
#include "rpg/skilltree/SkillTreeNodeUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "items/CurrencySO.h"
#include "items/ItemSOExtensions.h"
#include "items/UnlockableItemModule.h"
#include "items/requirements/Requirement_Currency.h"
#include "rpg/effects/CombatEffectDataSO.h"
#include "rpg/skilltree/SkillTreeNodeClaimPopup.h"
#include "rpg/skilltree/SkillTreeNodeRewardModule.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"

namespace Corvane::RPG {

// Keyed by the node's guid, so a later Setup() for the same node takes over the entry.
std::unordered_map<std::string, engine::Ref<SkillTreeNodeUI>> SkillTreeNodeUI::_nodeIdToUITable;
// Holds the level index last given out for each reward effect's guid. The order of the Setup()
// calls therefore decides which node gets which index.
std::unordered_map<std::string, int32_t> SkillTreeNodeUI::_rewardIdToCurrentLevelTable;

SkillTreeNodeUI* SkillTreeNodeUI::GetNodeUIBySO(const SkillTreeNodeSO* node) {
    if (node == nullptr) {
        return nullptr;
    }
    const auto found = _nodeIdToUITable.find(node->guid());
    return found != _nodeIdToUITable.end() ? found->second.get() : nullptr;
}

void SkillTreeNodeUI::parts(Parts value) {
    _iconImage = std::move(value.iconImage);
    _claimedIcon = std::move(value.claimedIcon);
    _readyIcon = std::move(value.readyIcon);
    // Wiring another popup does not move the claim subscription; that happens in the next Setup(),
    // through _followedPopup.
    _claimPopup = std::move(value.claimPopup);
    _backgroundInnerImage = std::move(value.backgroundInnerImage);
    _backgroundOuterImage = std::move(value.backgroundOuterImage);
    _shadow = std::move(value.shadow);
}

SkillTreeNodeUI::Parts SkillTreeNodeUI::parts() const {
    return Parts{.iconImage = _iconImage,
                 .claimedIcon = _claimedIcon,
                 .readyIcon = _readyIcon,
                 .claimPopup = _claimPopup,
                 .backgroundInnerImage = _backgroundInnerImage,
                 .backgroundOuterImage = _backgroundOuterImage,
                 .shadow = _shadow};
}

bool SkillTreeNodeUI::IsMeetRequirements() const {
    return _unlockableModule && _unlockableModule->IsMeetRequirements();
}

bool SkillTreeNodeUI::IsClaimed() const {
    return _unlockableModule && _unlockableModule->isUnlocked();
}

bool SkillTreeNodeUI::IsClaimable() const {
    // The ready flag is set from outside through SetReady(), so a node whose asset reports
    // claimable can still be unclaimable here.
    return _unlockableModule && _unlockableModule->isAbleToUnlock() && _isReady;
}

void SkillTreeNodeUI::Awake() {
    // Both static events are followed until OnDestroy(), not just while enabled, so a disabled
    // widget still hides its popup and keeps its status current.
    OnShowClaimPopup.Add(this, &SkillTreeNodeUI::HandleAnyShowClaimPopup);
    OnClaimed.Add(this, &SkillTreeNodeUI::HandleAnyClaimed);
    if (_claimPopup) {
        SetClaimPopupVisible(false);
    }
}

void SkillTreeNodeUI::OnEnable() {
    StartListeningToCurrency();
    // Catches up on currency changes that went unheard while the widget was disabled.
    UpdateView();
}

void SkillTreeNodeUI::OnDisable() {
    StopListeningToCurrency();
}

void SkillTreeNodeUI::StartListeningToCurrency() {
    // Any earlier subscription is dropped first. OnEnable() and Setup() both come here, and
    // without this step one currency change could run the handler twice or an old currency could
    // stay followed.
    StopListeningToCurrency();
    // Only a price whose root is itself a currency requirement is followed. For any other root, or
    // none, the cast gives null and nothing is listened to.
    if (const auto* currency = dynamic_cast<const Requirement_Currency*>(_unlockRequirement.get())) {
        if (CurrencySO* asset = currency->currencySO()) {
            _listenedCurrency = engine::Ref<CurrencySO>(asset);
            asset->onValueChanged.Add(this, &SkillTreeNodeUI::HandleCurrencyChanged);
        }
    }
}

void SkillTreeNodeUI::StopListeningToCurrency() {
    // Left through the asset listened to, whatever has become of the currency manager since.
    if (CurrencySO* asset = _listenedCurrency.get()) {
        asset->onValueChanged.Remove(this, &SkillTreeNodeUI::HandleCurrencyChanged);
    }
    _listenedCurrency.reset();
}

void SkillTreeNodeUI::OnDestroy() {
    StopListeningToCurrency();
    OnShowClaimPopup.Remove(this, &SkillTreeNodeUI::HandleAnyShowClaimPopup);
    OnClaimed.Remove(this, &SkillTreeNodeUI::HandleAnyClaimed);
    // The popup to leave is the one subscribed to in Setup(), which need not be the one wired now.
    if (SkillTreeNodeClaimPopup* popup = _followedPopup.get()) {
        popup->OnClaimed.Remove(this, &SkillTreeNodeUI::OnPopupClaimed);
    }
    if (!_rewardIdToCurrentLevelTable.empty()) {
        // With the shared counts cleared, the next Setup() for any reward numbers from 0 again.
        _rewardIdToCurrentLevelTable.clear();
    }
}

void SkillTreeNodeUI::Setup(SkillTreeNodeSO* node) {
    // Stored before the null check, so Setup(nullptr) clears the node and later UpdateView() calls
    // return early.
    _nodeSO = engine::Ref<SkillTreeNodeSO>(node);
    if (node == nullptr) {
        return;
    }
    if (_iconImage) {
        _iconImage->sprite(ItemSOExtensions::GetThumbnailImage(*node));
    }
    _unlockableModule = node->UnlockableModule();
    _unlockRequirement = _unlockableModule ? _unlockableModule->GetUnlockRequirementTree() : nullptr;
    // Widgets are usually set up after they were enabled: follow the new price's currency at once.
    if (isActiveAndEnabled()) {
        StartListeningToCurrency();
    }
    _nodeIdToUITable[node->guid()] = engine::Ref<SkillTreeNodeUI>(this);
    // Has to come before the popup block, which hands the resulting index on to the popup.
    DetermineLevelIndex();
    if (SkillTreeNodeClaimPopup* popup = _claimPopup.get()) {
        popup->NodeLevelIndex(_nodeLevelIndex);
        popup->Setup(node);
        // Leaving the followed popup before joining the new one keeps a repeated Setup() from
        // handling one claim twice.
        if (SkillTreeNodeClaimPopup* followed = _followedPopup.get()) {
            followed->OnClaimed.Remove(this, &SkillTreeNodeUI::OnPopupClaimed);
        }
        popup->OnClaimed.Add(this, &SkillTreeNodeUI::OnPopupClaimed);
        _followedPopup = _claimPopup;
    }
    UpdateView();
}

void SkillTreeNodeUI::DetermineLevelIndex() {
    const auto reward = _nodeSO ? _nodeSO->RewardModule() : nullptr;
    const CombatEffectDataSO* effect = reward ? reward->RewardEffect() : nullptr;
    const std::string key = effect != nullptr ? effect->guid() : std::string();
    // try_emplace stores 0 for a new key and otherwise returns the existing entry untouched, which
    // is then raised by one. Three nodes granting the same effect, set up in turn, get 0, 1 and 2.
    // Nodes without a reward effect share one key and are numbered together.
    const auto [entry, added] = _rewardIdToCurrentLevelTable.try_emplace(key, 0);
    if (!added) {
        ++entry->second;
    }
    _nodeLevelIndex = entry->second;
}

void SkillTreeNodeUI::UpdateView() {
    // A redraw can arrive before Setup(), from OnEnable() or a static event, and there is no node
    // to show yet.
    if (!_nodeSO) {
        return;
    }
    if (_claimedIcon) {
        _claimedIcon->enabled(IsClaimed());
    }
    if (_readyIcon) {
        _readyIcon->enabled(_isReady);
    }
    UpdateStatus();
}

void SkillTreeNodeUI::UpdateStatus() {
    // Claimed is tested first and wins whatever the ready flag says. An unclaimed node needs both
    // its requirements and the ready flag: with the price at hand but _isReady false it still
    // shows as RequirementNotMet.
    if (IsClaimed()) {
        _status = Status::Claimed;
    } else if (_unlockableModule && _unlockableModule->IsMeetRequirements() && _isReady) {
        _status = Status::RequirementMet;
    } else {
        _status = Status::RequirementNotMet;
    }
    // A status without an entry is a content error: it throws KeyNotFoundError.
    const ViewInfo& info = _statusToViewInfoTable.Item(_status)._viewInfo;
    if (_backgroundInnerImage) {
        _backgroundInnerImage->color(info.InnerColor);
    }
    if (_backgroundOuterImage) {
        _backgroundOuterImage->color(info.OuterColor);
    }
    if (_shadow) {
        _shadow->color(info.ShadowColor);
    }
}

void SkillTreeNodeUI::SetReady(bool isReady) {
    _isReady = isReady;
    UpdateView();
}

void SkillTreeNodeUI::HandleButtonClicked() {
    if (SkillTreeNodeClaimPopup* popup = ClaimPopup()) {
        SetClaimPopupVisible(!popup->IsVisible());
    }
}

void SkillTreeNodeUI::SetClaimPopupVisible(bool visible) {
    SkillTreeNodeClaimPopup* popup = ClaimPopup();
    if (popup == nullptr) {
        return;
    }
    // Worked out afresh on each show or hide, and before the visibility changes, so the popup
    // opens with the current answer.
    popup->IsClaimable(IsClaimable());
    popup->SetVisible(visible);
    // Only showing raises the event. Other widgets answer it by hiding their popups through this
    // same method, and if hiding raised it too, the calls would go back and forth between widgets.
    if (visible) {
        InvokeOnShowClaimPopup();
    }
}

void SkillTreeNodeUI::OnPopupClaimed(SkillTreeNodeClaimPopup& /*popup*/) {
    HandleClaimedByPopup();
}

void SkillTreeNodeUI::HandleClaimedByPopup() {
    if (_nodeSO) {
        _nodeSO->Claim();
    }
    SetClaimPopupVisible(false);
    // Raised after Claim(), so that the handlers, this widget's own among them, redraw from the
    // state the claim left behind.
    InvokeOnClaimed();
}

void SkillTreeNodeUI::HandleCurrencyChanged(Tessarine::Events::ValueDataChanged<float> /*change*/) {
    // The change itself is not read; the status is worked out again from the unlockable module.
    UpdateView();
}

void SkillTreeNodeUI::HandleAnyShowClaimPopup(SkillTreeNodeUI& other) {
    // The event also reaches the widget that raised it, whose popup has to stay open.
    if (&other != this) {
        SetClaimPopupVisible(false);
    }
}

void SkillTreeNodeUI::HandleAnyClaimed(SkillTreeNodeUI& /*any*/) {
    // Redraws whichever widget claimed, since a claim elsewhere may change whether this node's
    // requirements are met.
    UpdateView();
}

void SkillTreeNodeUI::InvokeOnClaimed() {
    OnClaimed.Invoke(*this);
}

void SkillTreeNodeUI::InvokeOnShowClaimPopup() {
    OnShowClaimPopup.Invoke(*this);
}

void SkillTreeNodeUI::ViewInfo::Reflect(engine::TypeBuilder<ViewInfo>& t) {
    t.Field("InnerColor", &ViewInfo::InnerColor).Public();
    t.Field("OuterColor", &ViewInfo::OuterColor).Public();
    t.Field("ShadowColor", &ViewInfo::ShadowColor).Public();
}

void SkillTreeNodeUI::ViewInfoReference::Reflect(engine::TypeBuilder<ViewInfoReference>& t) {
    t.Field("_viewInfo", &ViewInfoReference::_viewInfo).Public();
}

void SkillTreeNodeUI::Reflect(engine::TypeBuilder<SkillTreeNodeUI>& t) {
    // Only the wired references, the colour table and the click handler are registered; the node,
    // its price, the ready flag and the status are runtime state and stay out.
    t.Base<engine::Behaviour>();
    t.Field("_iconImage", &SkillTreeNodeUI::_iconImage).Private();
    t.Field("_claimedIcon", &SkillTreeNodeUI::_claimedIcon).Private();
    t.Field("_readyIcon", &SkillTreeNodeUI::_readyIcon).Private();
    t.Field("_claimPopup", &SkillTreeNodeUI::_claimPopup).Private();
    t.Field("_backgroundInnerImage", &SkillTreeNodeUI::_backgroundInnerImage).Private();
    t.Field("_backgroundOuterImage", &SkillTreeNodeUI::_backgroundOuterImage).Private();
    t.Field("_shadow", &SkillTreeNodeUI::_shadow).Private();
    t.Field("_statusToViewInfoTable", &SkillTreeNodeUI::_statusToViewInfoTable).Private();
    t.Method("HandleButtonClicked", &SkillTreeNodeUI::HandleButtonClicked);
}

} // namespace Corvane::RPG
