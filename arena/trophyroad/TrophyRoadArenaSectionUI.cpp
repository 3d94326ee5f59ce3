/*
 * Builds one arena's stretch of the road and animates its fills as medals change. Setup finds the
 * neighbouring sections, clones the marks upwards from the banner, and fixes the height before it
 * sets up the cards tab and the locked views. The marks then act as the scale for both fills:
 * GetFillHeightFromMedals turns medals into a height by interpolating between them.
 * UpdateFillsImmediately and the two animation routines use that height, so Setup has to run
 * before them. UpdateUIImmediately cuts running animations short and puts the views in their final
 * state.
 */
#include "arena/trophyroad/TrophyRoadArenaSectionUI.h"

#include "arena/PvPArenaSO.h"
#include "arena/trophyroad/TrophyRoadArenaBannerUI.h"
#include "arena/trophyroad/TrophyRoadFoundInCardsTabUI.h"
#include "arena/trophyroad/TrophyRoadRewardUI.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/NumberText.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "items/ItemSOExtensions.h"
#include "ui/widgets/ConfettiParticleUI.h"

#include <algorithm>

namespace Corvane::PvP::TrophyRoad {

namespace {

float HeightOf(const engine::RectTransform& rect) {
    return rect.rect().height();
}

} // namespace

// --- MilestoneUI and Fill ----------------------------------------------------------------------

TrophyRoadArenaSectionUI::MilestoneUI::MilestoneUI(engine::RectTransform& rect)
    : rectTransform(rect), requiredAmountText(rect.GetComponentInChildren<engine::RichText>(true)) {
    // The clone is switched on here, so the template itself may be kept inactive in the scene.
    rect.sceneObject().SetActive(true);
}

float TrophyRoadArenaSectionUI::MilestoneUI::PosY() const {
    return rectTransform ? rectTransform->anchoredPosition().y : 0.0f;
}

void TrophyRoadArenaSectionUI::MilestoneUI::PosY(float value) {
    // x is forced to 0, whereas the section's own PosY setter keeps it.
    if (rectTransform) rectTransform->anchoredPosition(engine::Vector2(0.0f, value));
}

void TrophyRoadArenaSectionUI::MilestoneUI::RequiredAmount(float value) {
    // The number is kept beside the label because the fill calculation reads it back through
    // RequiredAmount().
    requiredAmount = value;
    if (requiredAmountText) requiredAmountText->text(engine::ToText(value));
}

// The image's rectangle is the only store of the value, so a fill without an image reads as 0 and
// ignores writes.
float TrophyRoadArenaSectionUI::Fill::Height() const {
    const auto* rect = fillImage ? fillImage->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? HeightOf(*rect) : 0.0f;
}

void TrophyRoadArenaSectionUI::Fill::Height(float value) const {
    if (auto* rect = fillImage ? fillImage->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, value);
}

void TrophyRoadArenaSectionUI::Fill::Reflect(engine::TypeBuilder<Fill>& t) {
    t.Field("fillImage", &Fill::fillImage);
}

// --- the section -------------------------------------------------------------------------------

const std::vector<std::shared_ptr<TrophyRoadSO::Milestone>>&
TrophyRoadArenaSectionUI::SectionMilestones() const {
    // The getter returns a reference, so the empty result must outlive the call; a static list
    // does that when there is no section.
    static const std::vector<std::shared_ptr<TrophyRoadSO::Milestone>> none;
    return m_Section ? m_Section->milestones : none;
}

bool TrophyRoadArenaSectionUI::IsDarkLayerEnabled() const {
    return darkLayer && darkLayer->enabled();
}

float TrophyRoadArenaSectionUI::PosY() const {
    const auto* rect = GetComponent<engine::RectTransform>();
    return rect ? rect->anchoredPosition().y : 0.0f;
}

void TrophyRoadArenaSectionUI::PosY(float value) {
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->anchoredPosition(engine::Vector2(rect->anchoredPosition().x, value));
}

void TrophyRoadArenaSectionUI::Awake() {
    // The collapsed width is read from the layout once, before any expansion, because SetExpanding
    // resizes this same rectangle and needs the value to restore it.
    if (expandableTab) defaultTabWidth = expandableTab->rect().width();
    if (shrinkTrigger) shrinkTrigger->enabled(false);
}

void TrophyRoadArenaSectionUI::SetExpanding(bool shouldExpand) {
    // Repeated requests for the same state stop here, so OnExpand and OnShrink are raised only on
    // a real change.
    if (shouldExpand == m_IsExpanding) return;
    if (expandableTab)
        expandableTab->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal,
                                                 shouldExpand ? expandTabWidth : defaultTabWidth);
    // The shrink area accepts input only while the tab is open.
    if (shrinkTrigger) shrinkTrigger->enabled(shouldExpand);
    if (cardsTabUI) cardsTabUI->SetExpanding(shouldExpand);
    if (shouldExpand)
        OnExpand.Invoke(ExpandEventData{engine::Ref<TrophyRoadArenaSectionUI>(this)});
    else
        OnShrink.Invoke(ShrinkEventData{engine::Ref<TrophyRoadArenaSectionUI>(this)});
    // The flag changes after the event is raised, so a handler that reads isExpanding() still sees
    // the previous state.
    m_IsExpanding = shouldExpand;
}

// Clones the template next to itself and appends the clone to the marks. Callers add marks from
// bottom to top, an order GetFillHeightFromMedals relies on. The template must be set.
TrophyRoadArenaSectionUI::MilestoneUI& TrophyRoadArenaSectionUI::AddMark(float y, float amount) {
    engine::RectTransform& copy = engine::Instantiate(*milestoneBase, milestoneBase->transform().parent());
    m_MilestoneUIs.emplace_back(copy);
    MilestoneUI& mark = m_MilestoneUIs.back();
    mark.PosY(y);
    mark.RequiredAmount(amount);
    // The reference points into the vector, so it is good only until the next AddMark, which may
    // move the elements.
    return mark;
}

void TrophyRoadArenaSectionUI::Setup(engine::Ref<TrophyRoadSO> road,
                                     std::shared_ptr<TrophyRoadSO::ArenaSection> arenaSection) {
    trophyRoadSO = std::move(road);
    m_Section = std::move(arenaSection);
    // The neighbours are cleared first, so a section that is not found in the road ends up with
    // none.
    lastSection = nullptr;
    nextSection = nullptr;
    if (trophyRoadSO) {
        const auto& sections = trophyRoadSO->ArenaSections();
        // The search compares pointers, so the section has to be the very object held by the road,
        // not an equal copy.
        const auto found = std::find(sections.begin(), sections.end(), m_Section);
        if (found != sections.end()) {
            if (found != sections.begin()) lastSection = *(found - 1);
            if (found + 1 != sections.end()) nextSection = *(found + 1);
        }
    }
    // Positions start one spacing up because the banner fills the strip below. With spacing 100
    // and three milestones, the base mark is at 100, the milestones at 200, 300 and 400, and the
    // top at 500.
    float h = spacing;
    if (bannerUI) bannerUI->Setup(spacing, m_Section ? m_Section->arenaSO.get() : nullptr);
    if (milestoneBase && m_Section) {
        // The first section has no predecessor, so its scale starts at 0 medals instead of the
        // arena's own requirement.
        MilestoneUI& base = AddMark(h, lastSection ? m_Section->GetRequiredMedals() : 0.0f);
        // The base mark's children are hidden, its label included if it is one of them, but the
        // mark stays in the list as the lower end of the scale.
        for (engine::Transform* child : base.rectTransform->transform().children())
            child->sceneObject().SetActive(false);
        const auto& milestones = m_Section->milestones;
        for (std::size_t i = 0; i < milestones.size(); ++i) {
            const auto& milestone = milestones[i];
            // A null milestone still takes its slot, with amount 0, so the spacing stays even.
            h += spacing;
            MilestoneUI& mark = AddMark(h, milestone ? milestone->requiredAmount : 0.0f);
            if (milestone && milestone->reward && rewardUIPrefab) {
                auto& reward = engine::Instantiate(*rewardUIPrefab, &mark.rectTransform->transform());
                reward.Setup(milestone);
                mark.rewardUI = engine::Ref<TrophyRoadRewardUI>(reward);
            } else if (i + 1 == milestones.size() && upcomingContentLabelPrefab) {
                engine::Instantiate(*upcomingContentLabelPrefab, &mark.rectTransform->transform());
            }
        }
        h += spacing;
        // Without a next arena there is no top mark, yet the gap above the last milestone still
        // counts towards the height.
        if (nextSection) AddMark(h, nextSection->GetRequiredMedals());
    } else {
        // With no template or no section the result is two spacings, the same height as a section
        // with zero milestones.
        h += spacing;
    }
    fillBackground.Height(h);
    // The height is stored before SetupCardsTab, which reads it to size the section's rectangle.
    Height(h);
    SetupCardsTab();
    // This comes after the cards tab is set up so that the entries just created receive the locked
    // state too.
    UpdateLockedViewsImmediately();
}

void TrophyRoadArenaSectionUI::SetupCardsTab() {
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, Height());
    if (cardsTabUI) cardsTabUI->Setup(trophyRoadSO, m_Section, nextSection);
}

void TrophyRoadArenaSectionUI::UpdateLockedViewsImmediately() {
    // A section that was never set up counts as locked.
    const bool locked = !(m_Section && m_Section->IsUnlocked());
    if (darkLayer) darkLayer->enabled(locked);
    if (bannerUI) bannerUI->SetLocked(locked);
    if (cardsTabUI) cardsTabUI->SetLocked(locked);
}

void TrophyRoadArenaSectionUI::UpdateUIImmediately() {
    // Routines and tweens are stopped before the heights are written; a tween left running would
    // overwrite them on a later frame.
    StopAllRoutines();
    for (const auto& tween : m_Tweens)
        if (tween) tween->Kill(false);
    m_Tweens.clear();
    if (trophyRoadSO)
        UpdateFillsImmediately(trophyRoadSO->HighestAchievedMedals(), trophyRoadSO->CurrentMedals());
    UpdateLockedViewsImmediately();
    for (const MilestoneUI& mark : m_MilestoneUIs)
        if (mark.rewardUI) mark.rewardUI->UpdateUIImmediately();
}

bool TrophyRoadArenaSectionUI::NeedUpdate(float highestAchievedMedals, float currentMedals) const {
    // Heights are compared with a tolerance, since they come out of float interpolation and layout
    // sizes.
    return !engine::Mathf::Approximately(highestAchievedFill.Height(),
                                         GetFillHeightFromMedals(highestAchievedMedals)) ||
           !engine::Mathf::Approximately(currentfill.Height(), GetFillHeightFromMedals(currentMedals));
}

void TrophyRoadArenaSectionUI::UpdateFillsImmediately(float highestAchievedMedals, float currentMedals) {
    highestAchievedFill.Height(GetFillHeightFromMedals(highestAchievedMedals));
    currentfill.Height(GetFillHeightFromMedals(currentMedals));
}

float TrophyRoadArenaSectionUI::GetFillHeightFromMedals(float medals) const {
    // Finds the first mark that asks for more than the medals held, which needs amounts rising
    // along the list. A mark whose amount is met exactly counts as reached.
    const auto above =
        std::find_if(m_MilestoneUIs.begin(), m_MilestoneUIs.end(),
                     [medals](const MilestoneUI& mark) { return mark.RequiredAmount() > medals; });
    // This check has to come first because it also covers an empty list, where begin equals end.
    // In the last section the fill goes to the full height, above the last mark, as soon as the
    // last amount is met.
    if (above == m_MilestoneUIs.end()) return Height();
    // This is the height of the base mark, so a fill never drops into the banner strip.
    if (above == m_MilestoneUIs.begin()) return spacing;
    const MilestoneUI& p = *(above - 1);
    const MilestoneUI& q = *above;
    // For example, with marks of 100 medals at y 200 and 200 medals at y 300, 150 medals give t =
    // 0.5 and a height of 250.
    const float t = p.RequiredAmount() == q.RequiredAmount()
                        ? 0.0f
                        : engine::Mathf::Clamp01((medals - p.RequiredAmount()) /
                                                 (q.RequiredAmount() - p.RequiredAmount()));
    return p.PosY() + t * (q.PosY() - p.PosY());
}

// Animates one fill to a height and ends when the tween is no longer active. The fill must have an
// image, which both callers check, and it is captured by pointer, so it has to outlive the tween;
// the callers pass members of this section.
engine::Routine TrophyRoadArenaSectionUI::WaitForFillTween(const Fill* fill, float targetHeight) {
    if (engine::Mathf::Approximately(fill->Height(), targetHeight)) {
        // A fill already at its target takes one frame instead of a full tween.
        co_yield engine::NextFrame{};
        co_return;
    }
    engine::Image& image = *fill->fillImage;
    std::shared_ptr<engine::Tween> tween = engine::TweenProperty<float>(
        image, [fill] { return fill->Height(); }, [fill](float value) { fill->Height(value); }, targetHeight,
        k_FillTweenDuration);
    // The tween is recorded so that UpdateUIImmediately can kill it. Finished tweens stay in the
    // list until that method clears it.
    m_Tweens.push_back(tween);
    auto tweening = [tween] { return tween->IsActive(); };
    co_yield engine::WaitWhile(tweening);
}

engine::Routine
TrophyRoadArenaSectionUI::CRPlayUpdatingHighestAchievedFillAnimation(float highestAchievedMedals) {
    if (!highestAchievedFill.fillImage) co_return;
    // The starting height is read before anything moves, because it decides which marks count as
    // newly passed.
    const float oldHeight = highestAchievedFill.Height();
    const float newHeight = GetFillHeightFromMedals(highestAchievedMedals);
    const MilestoneUI* passed = nullptr;
    if (newHeight > oldHeight) {
        // A dark layer still showing over an unlocked section means the unlock has not been
        // presented yet. The views switch, the confetti plays if there is an instance, and the
        // fill waits before it rises.
        if (IsDarkLayerEnabled() && m_Section && m_Section->IsUnlocked()) {
            UpdateLockedViewsImmediately();
            if (auto* confetti = ConfettiParticleUI::Instance()) confetti->PlayFX();
            co_yield engine::WaitForSeconds(k_UnlockPause);
        }
        for (const MilestoneUI& mark : m_MilestoneUIs) {
            // The lower bound is exclusive, so a mark the fill already stands on is not picked
            // again, and the upper bound is inclusive, so ending exactly on a mark counts. Going
            // from 150 to 350 with marks at 200 and 300 picks the one at 200.
            if (mark.PosY() > oldHeight && mark.PosY() <= newHeight) {
                passed = &mark;
                break;
            }
        }
    }
    if (passed != nullptr && passed->rewardUI) {
        // The fill stops at the first reward it passes while the reward shows its new look.
        co_yield WaitForFillTween(&highestAchievedFill, passed->PosY());
        // The reference is copied and tested again because the widget may have gone during the
        // tween. The wait below uses this copy and also ends if it becomes empty.
        engine::Ref<TrophyRoadRewardUI> reward = passed->rewardUI;
        if (reward) reward->CRUpdateUIAnimation();
        auto rewardUpdating = [reward] { return reward && reward->runningRoutineCount() > 0; };
        co_yield engine::WaitWhile(rewardUpdating);
        co_yield WaitForFillTween(&highestAchievedFill, newHeight);
    } else {
        co_yield WaitForFillTween(&highestAchievedFill, newHeight);
    }
}

// This fill may move down as well as up, and it makes no stop at rewards.
engine::Routine TrophyRoadArenaSectionUI::CRPlayUpdatingCurrentFillAnimation(float currentMedals) {
    if (!currentfill.fillImage) co_return;
    co_yield WaitForFillTween(&currentfill, GetFillHeightFromMedals(currentMedals));
}

void TrophyRoadArenaSectionUI::Reflect(engine::TypeBuilder<TrophyRoadArenaSectionUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("spacing", &TrophyRoadArenaSectionUI::spacing).Private();
    t.Field("rewardUIPrefab", &TrophyRoadArenaSectionUI::rewardUIPrefab).Private();
    t.Field("upcomingContentLabelPrefab", &TrophyRoadArenaSectionUI::upcomingContentLabelPrefab).Private();
    t.Field("bannerUI", &TrophyRoadArenaSectionUI::bannerUI).Private();
    t.Field("milestoneBase", &TrophyRoadArenaSectionUI::milestoneBase).Private();
    t.Field("pointerAnchor", &TrophyRoadArenaSectionUI::pointerAnchor).Private();
    t.Field("fillBackground", &TrophyRoadArenaSectionUI::fillBackground).Private();
    t.Field("currentfill", &TrophyRoadArenaSectionUI::currentfill).Private();
    t.Field("highestAchievedFill", &TrophyRoadArenaSectionUI::highestAchievedFill).Private();
    t.Field("cardsTabUI", &TrophyRoadArenaSectionUI::cardsTabUI).Private();
    t.Field("expandableTab", &TrophyRoadArenaSectionUI::expandableTab).Private();
    t.Field("expandTabWidth", &TrophyRoadArenaSectionUI::expandTabWidth).Private();
    t.Field("shrinkTrigger", &TrophyRoadArenaSectionUI::shrinkTrigger).Private();
    t.Field("darkLayer", &TrophyRoadArenaSectionUI::darkLayer).Private();
    // These two are registered by name so that controls can be bound to them. The sections, marks
    // and tweens are run-time state and are not registered.
    t.Method("Expand", &TrophyRoadArenaSectionUI::Expand);
    t.Method("Shrink", &TrophyRoadArenaSectionUI::Shrink);
}

} // namespace Corvane::PvP::TrophyRoad
