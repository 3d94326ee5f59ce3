#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "rpg/skilltree/SkillTreeNodeClaimPopup.h"
#include "rpg/skilltree/SkillTreeNodeUI.h"
#include "rpg/skilltree/SkillTreeSectionBasedPathUI.h"
#include "rpg/skilltree/SkillTreeSectionBasedSectionUI.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GrayscaleUI;

namespace engine {
class Image;
class RichText;
class Sprite;
template <class T> class TypeBuilder;
} // namespace engine

// The game's node popup: the value with its two first words swapped, the price with a space after
// the currency's sprite, and why the node cannot be claimed yet (the chapter that opens its row, or
// the node before it). Any scroll of the screen closes it.
class SkillTreeNodePopup : public Corvane::RPG::SkillTreeNodeClaimPopup {
public:
    static inline engine::Event<> OnScrollSkillTreeUI = engine::Event<>::WithEmptyHandler();

    engine::Ref<engine::RichText> _unlockChapterText;
    engine::Ref<engine::RichText> _unlockPreviousNodeText;
    engine::Ref<engine::Image> _buyButtonImage;

    bool IsSectionUnlocked() const noexcept { return isSectionUnlocked; }
    void IsSectionUnlocked(bool value) noexcept { isSectionUnlocked = value; }
    bool IsReady() const noexcept { return isReady; }
    void IsReady(bool value) noexcept { isReady = value; }
    int32_t UnlockChapterIndex() const noexcept { return unlockChapterIndex; }
    void UnlockChapterIndex(int32_t value) noexcept { unlockChapterIndex = value; }
    engine::Image* buyButtonImage() const { return _buyButtonImage.get(); }

    void SetVisible(bool visible) override;

    // "second first" for a value of two words or more; a shorter value shows as it stands.
    static std::string SwappedValue(const std::string& value);

    static void Reflect(engine::TypeBuilder<SkillTreeNodePopup>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void SetupContent() override;
    void SetupCurrencyRequirement(const std::shared_ptr<Requirement_Currency>& requirement) override;
    virtual void HandleScrollSkillTreeUI();

private:
    bool isSectionUnlocked = false;
    bool isReady = false;
    int32_t unlockChapterIndex = 0;
};

// The game's node widget: drawn by a sprite per status and grey while it cannot be claimed; the ready
// mark shows only while the node is also affordable.
class SkillTreeNode : public Corvane::RPG::SkillTreeNodeUI {
public:
    using SpriteTable =
        Tessarine::SerializedDataStructure::SerializedDictionary<Status, engine::Ref<engine::Sprite>>;

    engine::Ref<engine::RichText> _valueText;
    engine::Ref<GrayscaleUI> _grayscaleUI;
    SpriteTable spriteTable;
    bool isAffordable = false;

    bool IsSectionUnlocked() const noexcept { return isSectionUnlocked; }
    void IsSectionUnlocked(bool value) noexcept { isSectionUnlocked = value; }
    engine::Image* backgroundOuterImage() const { return parts().backgroundOuterImage.get(); }
    SkillTreeNodePopup* claimPopup() const { return dynamic_cast<SkillTreeNodePopup*>(ClaimPopup()); }
    // Whether the grey look is on (exactly while the status is RequirementNotMet).
    bool IsGrayscale() const noexcept { return grayscale; }

    void Setup(Corvane::RPG::SkillTreeNodeSO* node) override;
    void UpdateView() override;
    void SetReady(bool ready) override;
    void SetClaimPopupVisible(bool visible) override;

    static void Reflect(engine::TypeBuilder<SkillTreeNode>& t);

protected:
    void UpdateStatus() override;
    void HandleCurrencyChanged(Tessarine::Events::ValueDataChanged<float> change) override;

private:
    bool isSectionUnlocked = false;
    bool grayscale = false;
};

// A path whose widgets and popups know whether the row is open and which chapter opens it.
class SkillTreePathUI : public Corvane::RPG::SkillTreeSectionBasedPathUI {
public:
    void Setup(const Section& section) override;
    const std::vector<engine::Ref<Corvane::RPG::SkillTreeNodeUI>>& Nodes() const noexcept {
        return nodeUIs();
    }

    static void Reflect(engine::TypeBuilder<SkillTreePathUI>& t);
};

// A row that names the chapter opening it.
class SkillTreeSectionUI : public Corvane::RPG::SkillTreeSectionBasedSectionUI {
public:
    engine::Ref<engine::RichText> _chapterIndexTxt;
    // The height used while the computed one is 0 (a row without paths, such as the coming-soon row).
    float _originalHeight = 0.0f;

    float SectionHeight() const override;
    void SetupUnlockRequirement() override;
    void UpdateView() override;

    static void Reflect(engine::TypeBuilder<SkillTreeSectionUI>& t);
};
