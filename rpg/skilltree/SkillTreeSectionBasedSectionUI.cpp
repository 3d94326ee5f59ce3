/*
 * Draws one row of the skill tree screen from a group of sections, one per tree. Setup copies the
 * group, sizes the row, hands each path its section and then calls UpdateView, which switches the
 * lock visuals according to the first section of the group. UpdateView works on that stored copy
 * and asks the requirement afresh, so it can be run again to pick up one that has since been met.
 * Until Setup has stored a group, the lock visuals stay as the template has them.
 */
#include "rpg/skilltree/SkillTreeSectionBasedSectionUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "items/requirements/Requirement.h"
#include "rpg/skilltree/SkillTreeSectionBasedPathUI.h"
#include "ui/text/ReplacePlaceholder.h"
#include "ui/widgets/GrayscaleUI.h"

#include <algorithm>

namespace Corvane::RPG {

// Replaces the wiring only: no path is filled and nothing is resized or redrawn until Setup runs.
void SkillTreeSectionBasedSectionUI::parts(Parts value) {
    _pathUIs = std::move(value.pathUIs);
    _unlockRequirementBackgroundImage = std::move(value.unlockRequirementBackgroundImage);
    _lockedBackgroundSprite = std::move(value.lockedBackgroundSprite);
    _unlockedBackgroundSprite = std::move(value.unlockedBackgroundSprite);
    _unlockRequirementText = std::move(value.unlockRequirementText);
    _unlockedText = std::move(value.unlockedText);
    _lockedIcon = std::move(value.lockedIcon);
    _blocker = std::move(value.blocker);
    _grayscaleUI = std::move(value.grayscaleUI);
}

SkillTreeSectionBasedSectionUI::Parts SkillTreeSectionBasedSectionUI::parts() const {
    return Parts{.pathUIs = _pathUIs,
                 .unlockRequirementBackgroundImage = _unlockRequirementBackgroundImage,
                 .lockedBackgroundSprite = _lockedBackgroundSprite,
                 .unlockedBackgroundSprite = _unlockedBackgroundSprite,
                 .unlockRequirementText = _unlockRequirementText,
                 .unlockedText = _unlockedText,
                 .lockedIcon = _lockedIcon,
                 .blocker = _blocker,
                 .grayscaleUI = _grayscaleUI};
}

void SkillTreeSectionBasedSectionUI::Setup(const std::vector<Section>& group) {
    _sectionsGroup = group;
    SetupHeight();
    // A row template with fewer paths than trees is a content error: the extra trees are not shown.
    const std::size_t paths = std::min(_sectionsGroup.size(), _pathUIs.size());
    for (std::size_t i = 0; i < paths; ++i) {
        if (SkillTreeSectionBasedPathUI* path = _pathUIs[i].get()) {
            path->Setup(_sectionsGroup[i]);
        }
    }
    SetupUnlockRequirement();
    // Has to come before UpdateView below, which calls SetGrayscale on the same widget.
    if (_grayscaleUI) {
        _grayscaleUI->Init();
    }
    UpdateView();
}

// The section with the most nodes sets the height, measured with the first path's metrics for all
// paths. Spacing is counted once per node, not once per gap: sections of 3 and 5 nodes with
// padding 20, node height 100 and spacing 10 give 20 + 500 + 50 = 570. Without a first path the
// height is 0, and that is applied too.
void SkillTreeSectionBasedSectionUI::SetupHeight() {
    std::size_t nodes = 0;
    for (const auto& section : _sectionsGroup) {
        nodes = std::max(nodes, section.NodeSOs.size());
    }
    const SkillTreeSectionBasedPathUI* first = _pathUIs.empty() ? nullptr : _pathUIs.front().get();
    const float n = static_cast<float>(nodes);
    _sectionHeight = first != nullptr
                         ? first->PaddingBottom() + first->NodeHeight() * n + first->NodesSpacing() * n
                         : 0.0f;
    if (auto* rect = sceneObject().GetComponent<engine::RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, _sectionHeight);
    }
}

void SkillTreeSectionBasedSectionUI::SetupUnlockRequirement() {
    // Kept for the accessor; UpdateView asks the first section itself and does not read this
    // field.
    _unlockRequirement = _sectionsGroup.empty() ? nullptr : _sectionsGroup.front().UnlockRequirement;
    if (engine::RichText* label = _unlockRequirementText.get()) {
        // The label may hold a typed backslash and n, which become a real line break here.
        label->text(ReplacePlaceholder(label->text(), "\\n", "\n"));
    }
}

void SkillTreeSectionBasedSectionUI::UpdateView() {
    // OnEnable can call this before Setup has stored a group.
    if (_sectionsGroup.empty()) {
        return;
    }
    // A section without a requirement counts as met, so its row shows as unlocked.
    const bool met = _sectionsGroup.front().IsUnlocked();
    if (_blocker) {
        _blocker->enabled(!met);
    }
    if (_grayscaleUI) {
        _grayscaleUI->SetGrayscale(!met);
    }
    if (_unlockRequirementText) {
        _unlockRequirementText->enabled(!met);
    }
    if (_lockedIcon) {
        _lockedIcon->enabled(!met);
    }
    if (_unlockedText) {
        _unlockedText->enabled(met);
    }
    if (_unlockRequirementBackgroundImage) {
        _unlockRequirementBackgroundImage->sprite(met ? _unlockedBackgroundSprite : _lockedBackgroundSprite);
    }
}

void SkillTreeSectionBasedSectionUI::Reflect(engine::TypeBuilder<SkillTreeSectionBasedSectionUI>& t) {
    // Only the wiring is registered; the height, the group and the requirement come from Setup at
    // run time.
    t.Base<engine::Behaviour>();
    t.Field("_pathUIs", &SkillTreeSectionBasedSectionUI::_pathUIs).Private();
    t.Field("_unlockRequirementBackgroundImage",
            &SkillTreeSectionBasedSectionUI::_unlockRequirementBackgroundImage)
        .Private();
    t.Field("_lockedBackgroundSprite", &SkillTreeSectionBasedSectionUI::_lockedBackgroundSprite).Private();
    t.Field("_unlockedBackgroundSprite", &SkillTreeSectionBasedSectionUI::_unlockedBackgroundSprite)
        .Private();
    t.Field("_unlockRequirementText", &SkillTreeSectionBasedSectionUI::_unlockRequirementText).Private();
    t.Field("_unlockedText", &SkillTreeSectionBasedSectionUI::_unlockedText).Private();
    t.Field("_lockedIcon", &SkillTreeSectionBasedSectionUI::_lockedIcon).Private();
    t.Field("_blocker", &SkillTreeSectionBasedSectionUI::_blocker).Private();
    t.Field("_grayscaleUI", &SkillTreeSectionBasedSectionUI::_grayscaleUI).Private();
}

} // namespace Corvane::RPG
