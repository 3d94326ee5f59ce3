/*
 * Draws the skill tree's nodes, claim popups, paths and rows on top of the shared RPG widgets.
 * SkillTreePathUI::Setup hands a section's lock state and chapter down to its nodes and their
 * popups, and SkillTreeNode passes on readiness and claimability. The popup keeps its own copies
 * of these flags and reads them only when it is shown, so they must be set before
 * SetVisible(true). One static scroll event reaches the popups and closes those that are open.
 */
#include "levels/skilltree/SkillTreeWidgets.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "items/requirements/Requirement.h"
#include "items/requirements/Requirement_Currency.h"
#include "levels/chapters/Requirement_PPrefIndex.h"
#include "rpg/skilltree/SkillTreeNodeSO.h"
#include "ui/widgets/GrayscaleUI.h"

#include <sstream>

using Corvane::RPG::SkillTreeNodeSO;

namespace {

// Changes ASCII letters only; other bytes pass through untouched, so multi-byte UTF-8 characters
// stay intact.
std::string UpperCased(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// Splits at each single space, so two spaces in a row give an empty word between them. The result
// has at least one entry: an empty text gives one empty word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        words.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return words;
}

// Switches the component's whole scene object, children included, whereas SetEnabled below
// switches just the one behaviour and leaves its object active. Both accept null, so optional
// widgets can be passed straight in.
void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) component->sceneObject().SetActive(shown);
}

void SetEnabled(engine::Behaviour* behaviour, bool enabled) {
    if (behaviour != nullptr) behaviour->enabled(enabled);
}

// The chapter index a section's requirement asks for, when it is a chapter requirement.
const Requirement_PPrefIndex* ChapterRequirement(const std::shared_ptr<Requirement>& requirement) {
    // A null requirement and one of another type both give null, so callers need a single test.
    return dynamic_cast<const Requirement_PPrefIndex*>(requirement.get());
}

} // namespace

// "10 HP" becomes "HP 10". Words after the second are dropped: "10 HP max" also gives "HP 10".
std::string SkillTreeNodePopup::SwappedValue(const std::string& value) {
    const std::vector<std::string> words = Words(value);
    // One word would leave the swap without a second: the value shows as authored.
    if (words.size() < 2) return value;
    return words[1] + " " + words[0];
}

// The event is static and outlives every popup, so this subscription needs the matching Remove in
// OnDestroy; otherwise the event would keep a handler for a destroyed popup.
void SkillTreeNodePopup::Awake() {
    OnScrollSkillTreeUI.Add(this, &SkillTreeNodePopup::HandleScrollSkillTreeUI);
}

void SkillTreeNodePopup::OnDestroy() {
    OnScrollSkillTreeUI.Remove(this, &SkillTreeNodePopup::HandleScrollSkillTreeUI);
}

void SkillTreeNodePopup::HandleScrollSkillTreeUI() {
    if (IsVisible()) SetVisible(false);
}

void SkillTreeNodePopup::SetupContent() {
    const SkillTreeNodeSO* node = NodeSO();
    if (node == nullptr) return;
    const Parts widgets = parts();
    if (engine::RichText* title = widgets.titleText.get()) {
        const std::string name = UpperCased(node->Name());
        // The level index counts from 0 and is shown from 1: index 0 reads "Lv1". Only the name is
        // upper-cased, not the "Lv" suffix.
        title->text(widgets.showLevel ? engine::Format("{0} Lv{1}", name, NodeLevelIndex() + 1) : name);
    }
    if (engine::RichText* valueText = widgets.valueText.get())
        valueText->text(SwappedValue(node->ValueString()));
}

// Runs the base setup first, then writes the price text, so the format with the sprite tag and the
// space is the one that stays. The requirement must not be null, as it is read without a test.
void SkillTreeNodePopup::SetupCurrencyRequirement(const std::shared_ptr<Requirement_Currency>& requirement) {
    SkillTreeNodeClaimPopup::SetupCurrencyRequirement(requirement);
    if (engine::RichText* price = parts().priceText.get()) {
        price->text(engine::Format("<sprite name=\"{0}\"/> {1}",
                                   engine::EnumText(requirement->currencyType()),
                                   engine::ToText(requirement->requiredAmountOfCurrency())));
    }
}

// Hiding only deactivates the object; showing works out each part again from the current flags.
// The flag setters just store their value, so a change made while the popup is open appears at the
// next SetVisible(true).
void SkillTreeNodePopup::SetVisible(bool visible) {
    sceneObject().SetActive(visible);
    if (!visible) return;
    const Parts widgets = parts();
    const bool claimed = IsClaimed();
    // An unclaimed node shows its buttons only when it is ready in an open section, and they
    // respond only if it is claimable too. In a closed section the chapter text explains why; in
    // an open one where the node is not ready, the previous-node text does.
    const bool open = isReady && isSectionUnlocked;
    if (engine::CanvasGroup* buttons = widgets.buttonsCanvasGroup.get()) {
        buttons->sceneObject().SetActive(!claimed && open);
        buttons->interactable(IsClaimable() && open);
    }
    SetEnabled(widgets.claimedIcon.get(), claimed);
    if (engine::RichText* chapter = _unlockChapterText.get()) {
        SetShown(chapter, !isSectionUnlocked);
        // The stored chapter index counts from 0: index 4 reads "Reach chapter 5 to unlock".
        chapter->text(engine::Format("Reach chapter {0} to unlock", unlockChapterIndex + 1));
    }
    SetShown(_unlockPreviousNodeText.get(), isSectionUnlocked && !isReady && !claimed);
}

void SkillTreeNodePopup::Reflect(engine::TypeBuilder<SkillTreeNodePopup>& t) {
    t.Base<Corvane::RPG::SkillTreeNodeClaimPopup>();
    t.Field("_unlockChapterText", &SkillTreeNodePopup::_unlockChapterText);
    t.Field("_unlockPreviousNodeText", &SkillTreeNodePopup::_unlockPreviousNodeText);
    t.Field("_buyButtonImage", &SkillTreeNodePopup::_buyButtonImage);
}

// The widget shows just the first word of the value: "10 HP" gives "10". Without a space, find
// returns npos and substr keeps the whole text.
void SkillTreeNode::Setup(SkillTreeNodeSO* node) {
    SkillTreeNodeUI::Setup(node);
    if (node == nullptr) return;
    const std::string value = node->ValueString();
    if (engine::RichText* text = _valueText.get()) text->text(value.substr(0, value.find(' ')));
}

void SkillTreeNode::UpdateView() {
    if (NodeSO() == nullptr) return;
    const Parts widgets = parts();
    SetEnabled(widgets.claimedIcon.get(), IsClaimed());
    // isAffordable starts false and is refreshed only in HandleCurrencyChanged, so the mark stays
    // off until a currency change has been handled.
    SetEnabled(widgets.readyIcon.get(), isReady() && isAffordable);
    UpdateStatus();
}

// Claimed wins over the other states, even in a closed section. Affordability plays no part: a
// ready node in an open section is RequirementMet and keeps its colour although the player cannot
// pay yet.
void SkillTreeNode::UpdateStatus() {
    Status value = Status::RequirementNotMet;
    if (IsClaimed()) {
        value = Status::Claimed;
    } else if (isReady() && isSectionUnlocked) {
        value = Status::RequirementMet;
    }
    status(value);
    if (engine::Image* outer = parts().backgroundOuterImage.get()) {
        // A status without a sprite is a content gap: the image keeps its sprite.
        if (spriteTable.ContainsKey(value)) outer->sprite(spriteTable.Item(value));
    }
    grayscale = value == Status::RequirementNotMet;
    if (GrayscaleUI* gray = _grayscaleUI.get()) gray->SetGrayscale(grayscale);
}

void SkillTreeNode::SetReady(bool ready) {
    SkillTreeNodeUI::SetReady(ready);
    // The popup decides what to show from its own flag, so the node's ready state has to be copied
    // to it here.
    if (SkillTreeNodePopup* popup = claimPopup()) popup->IsReady(ready);
}

void SkillTreeNode::HandleCurrencyChanged(Tessarine::Events::ValueDataChanged<float> change) {
    // Affordability is updated before the base handler runs, so any redraw that handler causes
    // sees the new value. A node without a currency price keeps its previous value.
    if (const auto* price = dynamic_cast<const Requirement_Currency*>(unlockRequirement().get()))
        isAffordable = price->IsMeetRequirement();
    SkillTreeNodeUI::HandleCurrencyChanged(change);
}

void SkillTreeNode::SetClaimPopupVisible(bool visible) {
    Corvane::RPG::SkillTreeNodeClaimPopup* popup = ClaimPopup();
    if (popup == nullptr) return;
    // Must come before SetVisible, which reads claimability to set the buttons. The show event is
    // raised last, so its listeners find the popup already set up, and it is not raised on hiding.
    popup->IsClaimable(IsClaimable());
    popup->SetVisible(visible);
    if (visible) InvokeOnShowClaimPopup();
}

void SkillTreeNode::Reflect(engine::TypeBuilder<SkillTreeNode>& t) {
    t.Base<Corvane::RPG::SkillTreeNodeUI>();
    t.Field("_valueText", &SkillTreeNode::_valueText);
    t.Field("_grayscaleUI", &SkillTreeNode::_grayscaleUI);
    t.Field("spriteTable", &SkillTreeNode::spriteTable);
}

// The base setup runs first because the loop below works on the path's node widgets. Only flags
// are stored here; nothing is redrawn.
void SkillTreePathUI::Setup(const Section& section) {
    SkillTreeSectionBasedPathUI::Setup(section);
    const bool unlocked = section.IsUnlocked();
    const Requirement_PPrefIndex* chapter = ChapterRequirement(section.UnlockRequirement);
    for (const auto& widget : nodeUIs()) {
        auto* node = dynamic_cast<SkillTreeNode*>(widget.get());
        if (node == nullptr) continue;
        node->IsSectionUnlocked(unlocked);
        if (SkillTreeNodePopup* popup = node->claimPopup()) {
            popup->IsSectionUnlocked(unlocked);
            // A section without a chapter requirement passes 0, which the popup would word as
            // chapter 1 if the section were locked.
            popup->UnlockChapterIndex(chapter != nullptr ? chapter->requiredAmountOfPPrefIndex() : 0);
        }
    }
}

void SkillTreePathUI::Reflect(engine::TypeBuilder<SkillTreePathUI>& t) {
    t.Base<Corvane::RPG::SkillTreeSectionBasedPathUI>();
}

float SkillTreeSectionUI::SectionHeight() const {
    const float computed = SkillTreeSectionBasedSectionUI::SectionHeight();
    return computed > 0.0f ? computed : _originalHeight;
}

// Adds the chapter number to what the base sets up, counted from 1: a required index of 4 shows
// "5". For any other kind of requirement the text is left alone.
void SkillTreeSectionUI::SetupUnlockRequirement() {
    SkillTreeSectionBasedSectionUI::SetupUnlockRequirement();
    if (const Requirement_PPrefIndex* chapter = ChapterRequirement(unlockRequirement())) {
        if (engine::RichText* text = _chapterIndexTxt.get())
            text->text(engine::Format("{0}", chapter->requiredAmountOfPPrefIndex() + 1));
    }
}

void SkillTreeSectionUI::UpdateView() {
    const std::vector<Section>& group = sectionsGroup();
    if (group.empty()) return;
    // The first section of the group decides for the whole row; the lock states of the other
    // trees' sections are not looked at. An empty group leaves the row's look unchanged.
    const bool unlocked = group.front().IsUnlocked();
    const Parts widgets = parts();
    SetEnabled(widgets.unlockRequirementText.get(), !unlocked);
    SetEnabled(widgets.unlockedText.get(), unlocked);
    if (engine::Image* background = widgets.unlockRequirementBackgroundImage.get())
        background->sprite(unlocked ? widgets.unlockedBackgroundSprite : widgets.lockedBackgroundSprite);
    SetEnabled(widgets.lockedIcon.get(), !unlocked);
}

void SkillTreeSectionUI::Reflect(engine::TypeBuilder<SkillTreeSectionUI>& t) {
    t.Base<Corvane::RPG::SkillTreeSectionBasedSectionUI>();
    t.Field("_chapterIndexTxt", &SkillTreeSectionUI::_chapterIndexTxt);
    t.Field("_originalHeight", &SkillTreeSectionUI::_originalHeight);
}
