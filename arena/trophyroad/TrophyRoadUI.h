#pragma once
#include "arena/trophyroad/TrophyRoadArenaSectionUI.h"
#include "core/events/EventCode.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

#include <vector>

namespace engine {
class CanvasGroup;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace Corvane::PvP::TrophyRoad {

class TrophyRoadPointerUI;
class TrophyRoadSO;

// The trophy road screen: one section per road section stacked bottom to top in a vertical scroll
// view. Opening animates the fills from the medals seen at the last opening (kept for the whole run of
// the game) to today's, pausing at the first reward a rising fill passes, and points at the current
// medal level. A claim closes the screen before its cards are shown; the end of the unpacking opens it
// again. A road without sections builds nothing and the screen stays hidden.
class TrophyRoadUI : public engine::Behaviour {
public:
    static float lastOpenHighestAchievedMedals() noexcept { return s_LastOpenHighestAchievedMedals; }
    static float lastOpenCurrentMedals() noexcept { return s_LastOpenCurrentMedals; }

    bool isVisible() const noexcept { return m_IsVisible; }
    const std::vector<engine::Ref<TrophyRoadArenaSectionUI>>& sectionUIs() const noexcept {
        return m_SectionUIs;
    }
    const engine::Ref<TrophyRoadArenaSectionUI>& currentSectionUI() const noexcept {
        return m_CurrentSectionUI;
    }

    virtual void Setup();
    virtual void HandleSectionExpand(const TrophyRoadArenaSectionUI::ExpandEventData& data);
    virtual void HandleSectionShrink(const TrophyRoadArenaSectionUI::ShrinkEventData& data);
    virtual engine::Routine CRPlayUpdatingUIAnimation();
    virtual void HandleOpened();
    virtual void HandleClosed();
    virtual void SetVisible(bool isVisible);
    void HandleUnpackStart();
    void HandleUnpackDone();
    void UpdateLastOpenMedals();
    // Puts the content so that its height yPos sits at the top of the viewport.
    void SnapScrollViewAt(float yPos);

    static void Reflect(engine::TypeBuilder<TrophyRoadUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

private:
    float ViewportHeight() const;

    static inline bool s_FirstTimeSetup = true;
    static inline float s_LastOpenHighestAchievedMedals = 0.0f;
    static inline float s_LastOpenCurrentMedals = 0.0f;

    Tessarine::Events::EventCode trophyRoadOpenedEventCode;
    Tessarine::Events::EventCode trophyRoadClosedEventCode;
    Tessarine::Events::EventCode unpackStartEventCode;
    Tessarine::Events::EventCode unpackDoneEventCode;
    engine::Ref<TrophyRoadSO> trophyRoadSO;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<TrophyRoadArenaSectionUI> arenaSectionUIPrefab;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollViewContent;
    engine::Ref<TrophyRoadPointerUI> pointerUI;
    // Run time.
    bool m_IsVisible = false;
    std::vector<engine::Ref<TrophyRoadArenaSectionUI>> m_SectionUIs;
    engine::Ref<TrophyRoadArenaSectionUI> m_CurrentSectionUI;
};

} // namespace Corvane::PvP::TrophyRoad
