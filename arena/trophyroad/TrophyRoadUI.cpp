/*
 * Builds the stack of section views once at Start, then moves between shown and hidden as game
 * events arrive. Opening starts a routine that plays the fill changes and then places the pointer;
 * closing stops it and settles the sections. The medals of the last opening are static, so they
 * outlive the component and serve as the starting point of the next animation. The unpack handlers
 * are registered only for the stage that needs them: start while the screen is open, done while
 * cards are being shown.
 */
#include "arena/trophyroad/TrophyRoadUI.h"

#include "arena/trophyroad/TrophyRoadPointerUI.h"
#include "arena/trophyroad/TrophyRoadSO.h"
#include "core/events/GameEventHandler.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Corvane::PvP::TrophyRoad {

using Tessarine::Events::GameEventHandler;

void TrophyRoadUI::Awake() {
    GameEventHandler::AddActionEvent(trophyRoadOpenedEventCode, this, &TrophyRoadUI::HandleOpened);
    GameEventHandler::AddActionEvent(trophyRoadClosedEventCode, this, &TrophyRoadUI::HandleClosed);
}

void TrophyRoadUI::OnDestroy() {
    // Destruction can come while the screen is open or while an unpacking runs, so the two
    // temporary handlers are removed here along with the permanent ones.
    GameEventHandler::RemoveActionEvent(trophyRoadOpenedEventCode, this, &TrophyRoadUI::HandleOpened);
    GameEventHandler::RemoveActionEvent(trophyRoadClosedEventCode, this, &TrophyRoadUI::HandleClosed);
    GameEventHandler::RemoveActionEvent(unpackStartEventCode, this, &TrophyRoadUI::HandleUnpackStart);
    GameEventHandler::RemoveActionEvent(unpackDoneEventCode, this, &TrophyRoadUI::HandleUnpackDone);
}

void TrophyRoadUI::Start() {
    Setup();
}

void TrophyRoadUI::Setup() {
    // Only the first setup of the run takes the present medals as the baseline. With 300 medals
    // then and 340 at the first opening, the fills start from 300 rather than 0; a screen built
    // again in between still starts from 300.
    if (s_FirstTimeSetup) {
        UpdateLastOpenMedals();
        s_FirstTimeSetup = false;
    }
    if (!trophyRoadSO || trophyRoadSO->ArenaSections().empty() || !arenaSectionUIPrefab ||
        !scrollViewContent) {
        // Nothing to show: the screen stays hidden and ignores open requests.
        SetVisible(false);
        return;
    }
    for (const auto& section : trophyRoadSO->ArenaSections()) {
        auto& sectionUI = engine::Instantiate(*arenaSectionUIPrefab, &scrollViewContent->transform());
        // The section is not in the list yet, so back() is the one below it. Heights of 800 and
        // 600 put the first three sections at 0, 800 and 1400.
        sectionUI.PosY(m_SectionUIs.empty() ? 0.0f
                                            : m_SectionUIs.back()->PosY() + m_SectionUIs.back()->Height());
        sectionUI.Setup(trophyRoadSO, section);
        m_SectionUIs.push_back(engine::Ref<TrophyRoadArenaSectionUI>(sectionUI));
        sectionUI.UpdateFillsImmediately(s_LastOpenHighestAchievedMedals, s_LastOpenCurrentMedals);
        // The lowest section whose current fill is not full holds the present medal level. This is
        // asked after the fills are set; when all are full, the last section is taken below.
        if (!m_CurrentSectionUI && !sectionUI.IsCurrentFillFull())
            m_CurrentSectionUI = engine::Ref<TrophyRoadArenaSectionUI>(sectionUI);
        sectionUI.OnExpand.Add(this, &TrophyRoadUI::HandleSectionExpand);
        sectionUI.OnShrink.Add(this, &TrophyRoadUI::HandleSectionShrink);
    }
    if (!m_CurrentSectionUI) m_CurrentSectionUI = m_SectionUIs.back();
    const auto& last = m_SectionUIs.back();
    scrollViewContent->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, last->PosY() + last->Height());
    // Inside the content, the pointer scrolls together with the sections.
    if (pointerUI) pointerUI->transform().SetParent(&scrollViewContent->transform());
}

void TrophyRoadUI::HandleOpened() {
    if (m_IsVisible || m_SectionUIs.empty()) return;
    SetVisible(true);
    // Listening only while open keeps an unpacking started elsewhere from bringing this screen up
    // when it ends.
    GameEventHandler::AddActionEvent(unpackStartEventCode, this, &TrophyRoadUI::HandleUnpackStart);
    // The routine tests for a loss against the remembered medals before its first yield, so they
    // are overwritten only after this call.
    StartRoutine(CRPlayUpdatingUIAnimation());
    UpdateLastOpenMedals();
    // Half a viewport is added because the snap aligns the top edge, which leaves the medal level
    // in the middle. A section at 800 with a fill height of 200 and a viewport of 1000 gives 1500,
    // so heights 500 to 1500 show, centred on 1000.
    if (m_CurrentSectionUI && trophyRoadSO)
        SnapScrollViewAt(m_CurrentSectionUI->PosY() +
                         m_CurrentSectionUI->GetFillHeightFromMedals(trophyRoadSO->CurrentMedals()) +
                         0.5f * ViewportHeight());
    if (scrollRect) scrollRect->inertia = true;
}

void TrophyRoadUI::HandleClosed() {
    if (!m_IsVisible) return;
    // The routine may be stopped below with sections still waiting for their turn, so each one is
    // updated at once first.
    for (const auto& section : m_SectionUIs)
        if (section) section->UpdateUIImmediately();
    SetVisible(false);
    GameEventHandler::RemoveActionEvent(unpackStartEventCode, this, &TrophyRoadUI::HandleUnpackStart);
    StopAllRoutines();
    if (pointerUI) pointerUI->Hide();
    for (const auto& section : m_SectionUIs)
        if (section) section->Shrink();
    // Comes after the shrinking, since HandleSectionShrink turns inertia back on when a section
    // reports a shrink.
    if (scrollRect) scrollRect->inertia = false;
}

void TrophyRoadUI::HandleUnpackStart() {
    // Closing also drops the unpack start handler; the reopening registers it again.
    HandleClosed();
    GameEventHandler::AddActionEvent(unpackDoneEventCode, this, &TrophyRoadUI::HandleUnpackDone);
}

void TrophyRoadUI::HandleUnpackDone() {
    // Goes through the event instead of calling HandleOpened, so other listeners of the opening
    // hear it too.
    GameEventHandler::Invoke(trophyRoadOpenedEventCode);
    GameEventHandler::RemoveActionEvent(unpackDoneEventCode, this, &TrophyRoadUI::HandleUnpackDone);
}

engine::Routine TrophyRoadUI::CRPlayUpdatingUIAnimation() {
    if (canvasGroup) canvasGroup->interactable(false);
    // Read once, so every section animates towards the same values even if the medals change while
    // the routine waits.
    const float highest = trophyRoadSO ? trophyRoadSO->HighestAchievedMedals() : 0.0f;
    const float current = trophyRoadSO ? trophyRoadSO->CurrentMedals() : 0.0f;
    std::vector<engine::Ref<TrophyRoadArenaSectionUI>> changed;
    for (const auto& section : m_SectionUIs)
        if (section && section->NeedUpdate(highest, current)) changed.push_back(section);
    if (!changed.empty()) {
        // A loss animates from the top section down.
        if (current < s_LastOpenCurrentMedals) std::reverse(changed.begin(), changed.end());
        // The last section to animate is where the medal level ends up. If a fall from 450 to 150
        // changes sections starting at 0, 200 and 400, the reversed list ends with the first,
        // which contains 150.
        m_CurrentSectionUI = changed.back();
        // The highest-achieved fills go through all changed sections before any current fill
        // moves.
        for (const auto& section : changed)
            if (section) co_yield section->CRPlayUpdatingHighestAchievedFillAnimation(highest);
        for (const auto& section : changed)
            if (section) co_yield section->CRPlayUpdatingCurrentFillAnimation(current);
    }
    if (m_CurrentSectionUI && pointerUI) {
        const auto& anchor = m_CurrentSectionUI->PointerAnchor();
        pointerUI->Anchor(anchor ? engine::Ref<engine::Transform>(&anchor->transform())
                                 : engine::Ref<engine::Transform>());
        pointerUI->Show(true);
    }
    if (canvasGroup) canvasGroup->interactable(true);
}

void TrophyRoadUI::UpdateLastOpenMedals() {
    if (!trophyRoadSO) return;
    s_LastOpenHighestAchievedMedals = trophyRoadSO->HighestAchievedMedals();
    s_LastOpenCurrentMedals = trophyRoadSO->CurrentMedals();
}

void TrophyRoadUI::SetVisible(bool isVisible) {
    // Recorded even without a canvas group, because opening and closing decide by this flag. The
    // object itself stays active, so it can still hear the next open event.
    m_IsVisible = isVisible;
    if (!canvasGroup) return;
    canvasGroup->alpha(isVisible ? 1.0f : 0.0f);
    canvasGroup->interactable(isVisible);
    canvasGroup->blocksRaycasts(isVisible);
}

float TrophyRoadUI::ViewportHeight() const {
    if (!scrollViewContent) return 0.0f;
    // The content's parent serves as the viewport; one without a rect counts as height 0.
    const auto* viewport =
        dynamic_cast<const engine::RectTransform*>(scrollViewContent->transform().parent());
    return viewport ? viewport->rect().height() : 0.0f;
}

void TrophyRoadUI::SnapScrollViewAt(float yPos) {
    if (!scrollViewContent) return;
    // Only the vertical position changes. With a viewport of 1000 and yPos 1500, the content moves
    // to -500, which brings height 1500 to the top edge.
    scrollViewContent->anchoredPosition(
        engine::Vector2(scrollViewContent->anchoredPosition().x, ViewportHeight() - yPos));
}

void TrophyRoadUI::HandleSectionExpand(const TrophyRoadArenaSectionUI::ExpandEventData& data) {
    // Inertia is off while a section is expanded, so leftover scroll speed cannot carry the view
    // away from the snapped position.
    if (scrollRect) scrollRect->inertia = false;
    if (data.sectionUI) SnapScrollViewAt(data.sectionUI->PosY() + data.sectionUI->Height());
}

void TrophyRoadUI::HandleSectionShrink(const TrophyRoadArenaSectionUI::ShrinkEventData&) {
    if (scrollRect) scrollRect->inertia = true;
}

void TrophyRoadUI::Reflect(engine::TypeBuilder<TrophyRoadUI>& t) {
    // Only the wiring set up in content is listed. Visibility, the section list and the current
    // section are left out because Setup and the event handlers produce them at run time.
    t.Base<engine::Behaviour>();
    t.Field("trophyRoadOpenedEventCode", &TrophyRoadUI::trophyRoadOpenedEventCode).Private();
    t.Field("trophyRoadClosedEventCode", &TrophyRoadUI::trophyRoadClosedEventCode).Private();
    t.Field("unpackStartEventCode", &TrophyRoadUI::unpackStartEventCode).Private();
    t.Field("unpackDoneEventCode", &TrophyRoadUI::unpackDoneEventCode).Private();
    t.Field("trophyRoadSO", &TrophyRoadUI::trophyRoadSO).Private();
    t.Field("canvasGroup", &TrophyRoadUI::canvasGroup).Private();
    t.Field("arenaSectionUIPrefab", &TrophyRoadUI::arenaSectionUIPrefab).Private();
    t.Field("scrollRect", &TrophyRoadUI::scrollRect).Private();
    t.Field("scrollViewContent", &TrophyRoadUI::scrollViewContent).Private();
    t.Field("pointerUI", &TrophyRoadUI::pointerUI).Private();
}

} // namespace Corvane::PvP::TrophyRoad
