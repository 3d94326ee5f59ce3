/*
 * Shows one skill-tree node and turns a tap or a watched video into a claim request. Setup stores
 * the node, picks a single claim button from the type of its price and fills the texts; SetVisible
 * then shows the popup and reflects whether the node is claimed or claimable. Level index and
 * claimable flag are plain stored values, so they have to be set before Setup and SetVisible
 * respectively. Each claim path ends in InvokeOnClaimed, which raises OnClaimed and unlocks
 * nothing itself. A static event shared by all popups lets CloseAll reach those enabled.
 */
#include "rpg/skilltree/SkillTreeNodeClaimPopup.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "items/UnlockableItemModule.h"
#include "items/requirements/Requirement_Currency.h"
#include "items/requirements/Requirement_Empty.h"
#include "items/requirements/Requirement_RewardedAd.h"
#include "live/RVButtonBehavior.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"
#include "ui/text/ReplacePlaceholder.h"
#include "ui/widgets/GrayscaleUI.h"

#include <algorithm>
#include <string>

namespace Corvane::RPG {

namespace {

// Changes only the letters a to z and leaves other bytes alone, so multi-byte UTF-8 characters
// come through intact but are not capitalised. For 'b' the sum is 98 - 97 + 65 = 66, which is 'B'.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    });
    return text;
}

void SetObjectActive(engine::Behaviour* component, bool active) {
    if (component != nullptr) {
        component->sceneObject().SetActive(active);
    }
}

} // namespace

void SkillTreeNodeClaimPopup::CloseAll() {
    OnCommandCloseAll.Invoke();
}

// Replaces the whole wiring: a part left empty in the value clears the one held before. To change
// a single part, start from what parts() returns.
void SkillTreeNodeClaimPopup::parts(Parts value) {
    _titleText = std::move(value.titleText);
    _valueText = std::move(value.valueText);
    _descriptionText = std::move(value.descriptionText);
    _priceText = std::move(value.priceText);
    _showLevel = value.showLevel;
    _claimedIcon = std::move(value.claimedIcon);
    _grayscaleUI = std::move(value.grayscaleUI);
    _buttonsCanvasGroup = std::move(value.buttonsCanvasGroup);
    _claimByCurrencyButton = std::move(value.claimByCurrencyButton);
    _freeClaimButton = std::move(value.freeClaimButton);
    _claimByRVButton = std::move(value.claimByRVButton);
}

SkillTreeNodeClaimPopup::Parts SkillTreeNodeClaimPopup::parts() const {
    // Designated initializers must follow the order in which Parts declares its members, so
    // reordering the struct means reordering this list.
    return Parts{.titleText = _titleText,
                 .valueText = _valueText,
                 .descriptionText = _descriptionText,
                 .priceText = _priceText,
                 .showLevel = _showLevel,
                 .claimedIcon = _claimedIcon,
                 .grayscaleUI = _grayscaleUI,
                 .buttonsCanvasGroup = _buttonsCanvasGroup,
                 .claimByCurrencyButton = _claimByCurrencyButton,
                 .freeClaimButton = _freeClaimButton,
                 .claimByRVButton = _claimByRVButton};
}

bool SkillTreeNodeClaimPopup::IsVisible() const {
    return sceneObject().activeSelf();
}

// A popup without a node, or whose node has no unlockable module, counts as not claimed.
bool SkillTreeNodeClaimPopup::IsClaimed() const {
    return _unlockableModule && _unlockableModule->isUnlocked();
}

// Subscribed only while enabled. The event is static and outlives any popup, so OnDisable has to
// take the handler off again.
void SkillTreeNodeClaimPopup::OnEnable() {
    OnCommandCloseAll.Add(this, &SkillTreeNodeClaimPopup::HandleCommandCloseAll);
}

void SkillTreeNodeClaimPopup::OnDisable() {
    OnCommandCloseAll.Remove(this, &SkillTreeNodeClaimPopup::HandleCommandCloseAll);
}

// All three buttons are hidden first, so a popup reused for another node does not keep the button
// of the previous price. A null node leaves module and price null: no branch matches, no button
// appears and the old texts stay.
void SkillTreeNodeClaimPopup::Setup(SkillTreeNodeSO* node) {
    _nodeSO = engine::Ref<SkillTreeNodeSO>(node);
    _unlockableModule = node != nullptr ? node->UnlockableModule() : nullptr;
    SetObjectActive(_claimByCurrencyButton.get(), false);
    SetObjectActive(_claimByRVButton.get(), false);
    SetObjectActive(_freeClaimButton.get(), false);

    _unlockReq = _unlockableModule ? _unlockableModule->GetUnlockRequirementTree() : nullptr;
    // A composite price (And, Or) has no single way to claim it: no button is offered.
    if (auto currency = std::dynamic_pointer_cast<Requirement_Currency>(_unlockReq)) {
        SetupCurrencyRequirement(currency);
    } else if (auto video = std::dynamic_pointer_cast<Requirement_RewardedAd>(_unlockReq)) {
        SetupRVRequirement(video);
    } else if (std::dynamic_pointer_cast<Requirement_Empty>(_unlockReq)) {
        SetupFreeRequirement();
    }
    SetupContent();
}

// The level index counts from zero, so index 0 of a node named "Fury" gives "FURY Lv1", or just
// "FURY" when levels are not shown.
void SkillTreeNodeClaimPopup::SetupContent() {
    if (!_nodeSO) {
        return;
    }
    if (_titleText) {
        const std::string name = UpperCase(_nodeSO->Name());
        _titleText->text(_showLevel ? engine::Format("{0} Lv{1}", name, _nodeLevelIndex + 1) : name);
    }
    if (_valueText) {
        _valueText->text(_nodeSO->ValueString());
    }
    if (_descriptionText) {
        _descriptionText->text(_nodeSO->Description());
        // Authored texts keep line breaks as the two characters backslash and n.
        _descriptionText->text(ReplacePlaceholder(_descriptionText->text(), "\\n", "\n"));
    }
}

void SkillTreeNodeClaimPopup::SetupCurrencyRequirement(
    const std::shared_ptr<Requirement_Currency>& requirement) {
    if (_priceText) {
        // The currency's enum name serves as the sprite name, so the text's sprites must be named
        // like the enum values for the icon to appear.
        _priceText->text(engine::Format("<sprite name=\"{0}\"/>{1}",
                                        engine::EnumText(requirement->currencyType()),
                                        engine::ToText(requirement->requiredAmountOfCurrency())));
    }
    if (engine::Button* button = _claimByCurrencyButton.get()) {
        button->sceneObject().SetActive(true);
        // Keeps repeated setups from stacking handlers, which would request several claims per
        // click. It also drops listeners that others put on this button.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(this, &SkillTreeNodeClaimPopup::OnCurrencyClaimClicked);
    }
}

void SkillTreeNodeClaimPopup::OnCurrencyClaimClicked() {
    // Checked at the click and not at setup, since the balance may have changed in between.
    // Nothing is deducted here.
    if (_unlockReq && _unlockReq->IsMeetRequirement()) {
        InvokeOnClaimed();
    }
}

void SkillTreeNodeClaimPopup::SetupRVRequirement(const std::shared_ptr<Requirement_RewardedAd>& requirement) {
    Monetization::RVButtonBehavior* button = _claimByRVButton.get();
    if (button == nullptr) {
        return;
    }
    // Held weakly: the price belongs to the node's module and _unlockReq, and a reward arriving
    // after it is gone adds no progress.
    _videoRequirement = requirement;
    button->Location(_nodeSO ? _nodeSO->RVLocation() : AdsLocation::None);
    button->sceneObject().SetActive(true);
    button->OnRewardGranted.Add(this, &SkillTreeNodeClaimPopup::OnVideoRewardGranted);
}

void SkillTreeNodeClaimPopup::OnVideoRewardGranted(
    const Monetization::RVButtonBehavior::RewardGrantedEventData& /*data*/) {
    // Each granted video counts towards the price first (never beyond it); the node is claimed once
    // enough were watched.
    if (const auto video = _videoRequirement.lock()) {
        // With 3 videos required, progress 1 becomes min(2, 3) = 2, and progress 3 stays min(4, 3)
        // = 3.
        video->progressRewardedAd(std::min(video->progressRewardedAd() + 1, video->requiredRewardedAd()));
    }
    if (_unlockReq && _unlockReq->IsMeetRequirement()) {
        InvokeOnClaimed();
    }
}

void SkillTreeNodeClaimPopup::SetupFreeRequirement() {
    if (engine::Button* button = _freeClaimButton.get()) {
        button->sceneObject().SetActive(true);
        button->onClick().AddListener(this, &SkillTreeNodeClaimPopup::OnFreeClaimClicked);
    }
}

// No requirement is checked, because this button is offered only for an empty price.
void SkillTreeNodeClaimPopup::OnFreeClaimClicked() {
    InvokeOnClaimed();
}

// Call it again after the claimed or claimable state changes, since the widgets are refreshed only
// here. Hiding returns early and leaves them untouched.
void SkillTreeNodeClaimPopup::SetVisible(bool visible) {
    sceneObject().SetActive(visible);
    if (!visible) {
        return;
    }
    const bool claimed = IsClaimed();
    if (_buttonsCanvasGroup) {
        // A claimed node loses the whole button group. An unclaimed node that is not yet claimable
        // keeps its buttons visible, but they cannot be pressed and the popup is gray.
        _buttonsCanvasGroup->sceneObject().SetActive(!claimed);
        _buttonsCanvasGroup->interactable(_isClaimable);
    }
    if (_claimedIcon) {
        _claimedIcon->enabled(claimed);
    }
    if (_grayscaleUI) {
        _grayscaleUI->SetGrayscale(!_isClaimable);
    }
}

void SkillTreeNodeClaimPopup::HandleCommandCloseAll() {
    SetVisible(false);
}

// Every claim path passes through here, so an override can change or hold back the request in one
// place.
void SkillTreeNodeClaimPopup::InvokeOnClaimed() {
    OnClaimed.Invoke(*this);
}

// Registers the wired parts and the level switch. Node, price, level index and claimable flag are
// left out, as they are set at run time.
void SkillTreeNodeClaimPopup::Reflect(engine::TypeBuilder<SkillTreeNodeClaimPopup>& t) {
    t.Base<engine::Behaviour>();
    t.Field("_titleText", &SkillTreeNodeClaimPopup::_titleText).Private();
    t.Field("_valueText", &SkillTreeNodeClaimPopup::_valueText).Private();
    t.Field("_descriptionText", &SkillTreeNodeClaimPopup::_descriptionText).Private();
    t.Field("_priceText", &SkillTreeNodeClaimPopup::_priceText).Private();
    t.Field("_showLevel", &SkillTreeNodeClaimPopup::_showLevel).Private();
    t.Field("_claimedIcon", &SkillTreeNodeClaimPopup::_claimedIcon).Private();
    t.Field("_grayscaleUI", &SkillTreeNodeClaimPopup::_grayscaleUI).Private();
    t.Field("_buttonsCanvasGroup", &SkillTreeNodeClaimPopup::_buttonsCanvasGroup).Private();
    t.Field("_claimByCurrencyButton", &SkillTreeNodeClaimPopup::_claimByCurrencyButton).Private();
    t.Field("_freeClaimButton", &SkillTreeNodeClaimPopup::_freeClaimButton).Private();
    t.Field("_claimByRVButton", &SkillTreeNodeClaimPopup::_claimByRVButton).Private();
}

} // namespace Corvane::RPG
