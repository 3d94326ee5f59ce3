#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "rpg/skilltree/SkillTreeSectionBasedSO.h"

#include <memory>
#include <vector>

class GrayscaleUI;
class Requirement;

namespace engine {
class Image;
class RichText;
class Sprite;
} // namespace engine

namespace Corvane::RPG {

class SkillTreeSectionBasedPathUI;

// One row of the screen: section i of every tree side by side, one path each, locked as a whole by
// the first tree's section requirement.
class SkillTreeSectionBasedSectionUI : public engine::Behaviour {
public:
    using Section = SkillTreeSectionBasedSO::Section;

    virtual float SectionHeight() const { return _sectionHeight; }
    virtual void Setup(const std::vector<Section>& group);
    virtual void SetupHeight();
    virtual void SetupUnlockRequirement();
    virtual void UpdateView();

    const std::vector<engine::Ref<SkillTreeSectionBasedPathUI>>& pathUIs() const noexcept { return _pathUIs; }
    // The first tree's section requirement, taken at setup (none without one).
    const std::shared_ptr<Requirement>& unlockRequirement() const noexcept { return _unlockRequirement; }

    // Editor wiring, for templates built in code.
    struct Parts {
        std::vector<engine::Ref<SkillTreeSectionBasedPathUI>> pathUIs;
        engine::Ref<engine::Image> unlockRequirementBackgroundImage;
        engine::Ref<engine::Sprite> lockedBackgroundSprite, unlockedBackgroundSprite;
        engine::Ref<engine::RichText> unlockRequirementText, unlockedText;
        engine::Ref<engine::Image> lockedIcon, blocker;
        engine::Ref<GrayscaleUI> grayscaleUI;
    };
    void parts(Parts value);
    // The wiring as it stands, for rows that draw their lock their own way.
    Parts parts() const;
    // The sections of the row, one per tree, given at setup.
    const std::vector<Section>& sectionsGroup() const noexcept { return _sectionsGroup; }

    static void Reflect(engine::TypeBuilder<SkillTreeSectionBasedSectionUI>& t);

protected:
    void OnEnable() override { UpdateView(); }

private:
    std::vector<engine::Ref<SkillTreeSectionBasedPathUI>> _pathUIs;
    engine::Ref<engine::Image> _unlockRequirementBackgroundImage;
    engine::Ref<engine::Sprite> _lockedBackgroundSprite;
    engine::Ref<engine::Sprite> _unlockedBackgroundSprite;
    engine::Ref<engine::RichText> _unlockRequirementText;
    engine::Ref<engine::RichText> _unlockedText;
    engine::Ref<engine::Image> _lockedIcon;
    engine::Ref<engine::Image> _blocker;
    engine::Ref<GrayscaleUI> _grayscaleUI;

    float _sectionHeight = 0.0f;
    std::vector<Section> _sectionsGroup;
    std::shared_ptr<Requirement> _unlockRequirement;
};

} // namespace Corvane::RPG
