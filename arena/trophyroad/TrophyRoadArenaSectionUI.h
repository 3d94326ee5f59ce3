#pragma once
#include "arena/trophyroad/TrophyRoadSO.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class RichText;
class Tween;
} // namespace engine

namespace Corvane::PvP::TrophyRoad {

class TrophyRoadArenaBannerUI;
class TrophyRoadFoundInCardsTabUI;
class TrophyRoadRewardUI;

// One arena's stretch of the road: evenly spaced marks (the arena's own requirement at the bottom, one
// per milestone, the next arena's requirement at the top), two fills rising along them (the highest
// medals ever held and the current medals), the banner, a dark layer while the arena is locked, the
// found-in-cards tab and the reward widgets on the milestone marks. A section with n milestones is
// spacing x (n + 2) high. Its fill routines are run by the screen, nested in the screen's own routine.
class TrophyRoadArenaSectionUI : public engine::Behaviour {
public:
    static constexpr float k_FillTweenDuration = 1.0f;
    static constexpr float k_UnlockPause = 1.0f;

    struct ExpandEventData {
        engine::Ref<TrophyRoadArenaSectionUI> sectionUI;
    };
    struct ShrinkEventData {
        engine::Ref<TrophyRoadArenaSectionUI> sectionUI;
    };

    // One mark: its rectangle, placed at (0, y) in its parent, and the label of its amount.
    class MilestoneUI {
    public:
        explicit MilestoneUI(engine::RectTransform& rect);

        engine::Ref<engine::RectTransform> rectTransform;
        engine::Ref<engine::RichText> requiredAmountText;
        engine::Ref<TrophyRoadRewardUI> rewardUI;

        float PosY() const;
        void PosY(float value);
        float RequiredAmount() const noexcept { return requiredAmount; }
        // Stores the amount and writes it to the label in the default number format.
        void RequiredAmount(float value);

    private:
        float requiredAmount = 0.0f;
    };

    // A fill drawn as an image whose height is the value.
    struct Fill {
        engine::Ref<engine::Image> fillImage;

        float Height() const;
        // Keeps the width.
        void Height(float value) const;

        static void Reflect(engine::TypeBuilder<Fill>& t);
    };

    engine::Event<const ExpandEventData&> OnExpand =
        engine::Event<const ExpandEventData&>::WithEmptyHandler();
    engine::Event<const ShrinkEventData&> OnShrink =
        engine::Event<const ShrinkEventData&>::WithEmptyHandler();

    const std::vector<std::shared_ptr<TrophyRoadSO::Milestone>>& SectionMilestones() const;
    const engine::Ref<engine::RectTransform>& PointerAnchor() const noexcept { return pointerAnchor; }
    const Fill& CurrentFill() const noexcept { return currentfill; }
    const Fill& HighestAchievedFill() const noexcept { return highestAchievedFill; }
    bool IsCurrentFillFull() const { return currentfill.Height() >= m_Height; }
    bool isExpanding() const noexcept { return m_IsExpanding; }
    const std::vector<MilestoneUI>& milestoneUIs() const noexcept { return m_MilestoneUIs; }
    const std::shared_ptr<TrophyRoadSO::ArenaSection>& section() const noexcept { return m_Section; }
    bool IsDarkLayerEnabled() const;

    virtual float Height() const { return m_Height; }
    virtual void Height(float value) { m_Height = value; }
    // The y of the section's anchored position; setting it keeps x.
    virtual float PosY() const;
    virtual void PosY(float value);

    virtual void SetExpanding(bool shouldExpand);
    // Bound to the tab's control and to the shrink tap area.
    void Expand() { SetExpanding(true); }
    void Shrink() { SetExpanding(false); }
    virtual void Setup(engine::Ref<TrophyRoadSO> road, std::shared_ptr<TrophyRoadSO::ArenaSection> section);
    virtual void UpdateLockedViewsImmediately();
    // Stops the fill tweens, sets the fills to the road's medals, the locked views and the rewards' looks.
    virtual void UpdateUIImmediately();
    virtual engine::Routine CRPlayUpdatingHighestAchievedFillAnimation(float highestAchievedMedals);
    virtual engine::Routine CRPlayUpdatingCurrentFillAnimation(float currentMedals);
    // Either fill stands elsewhere than those medals put it.
    virtual bool NeedUpdate(float highestAchievedMedals, float currentMedals) const;
    virtual void UpdateFillsImmediately(float highestAchievedMedals, float currentMedals);
    // Full above the top mark, at the base mark below its amount, else between the two marks around it.
    virtual float GetFillHeightFromMedals(float medals) const;
    virtual void SetupCardsTab();

    static void Reflect(engine::TypeBuilder<TrophyRoadArenaSectionUI>& t);

protected:
    void Awake() override;

private:
    engine::Routine WaitForFillTween(const Fill* fill, float targetHeight);
    MilestoneUI& AddMark(float y, float amount);

    float spacing = 100.0f;
    engine::Ref<TrophyRoadRewardUI> rewardUIPrefab;
    engine::Ref<engine::RectTransform> upcomingContentLabelPrefab;
    engine::Ref<TrophyRoadArenaBannerUI> bannerUI;
    engine::Ref<engine::RectTransform> milestoneBase;
    engine::Ref<engine::RectTransform> pointerAnchor;
    Fill fillBackground;
    Fill currentfill;
    Fill highestAchievedFill;
    engine::Ref<TrophyRoadFoundInCardsTabUI> cardsTabUI;
    engine::Ref<engine::RectTransform> expandableTab;
    float expandTabWidth = 0.0f;
    engine::Ref<engine::Image> shrinkTrigger;
    engine::Ref<engine::Image> darkLayer;
    // Run time.
    engine::Ref<TrophyRoadSO> trophyRoadSO;
    std::shared_ptr<TrophyRoadSO::ArenaSection> lastSection;
    std::shared_ptr<TrophyRoadSO::ArenaSection> m_Section;
    std::shared_ptr<TrophyRoadSO::ArenaSection> nextSection;
    std::vector<MilestoneUI> m_MilestoneUIs;
    float defaultTabWidth = 0.0f;
    bool m_IsExpanding = false;
    std::vector<std::shared_ptr<engine::Tween>> m_Tweens;
    float m_Height = 0.0f;
};

} // namespace Corvane::PvP::TrophyRoad
