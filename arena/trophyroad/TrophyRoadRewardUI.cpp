/*
 * Presents one milestone's reward and lets the player claim it. Setup binds the milestone,
 * generates its cards and builds one preview with a left and a right anchor for each entry; Claim
 * hands those same cards back to the milestone. The milestone's OnClaimed event then returns
 * through HandleClaimed to refresh the look. Each refresh is a routine that tweens colours and
 * scales through ApplyLook, then settles the claim control, the check mark, the card positions and
 * the tutorial hand.
 */
#include "arena/trophyroad/TrophyRoadRewardUI.h"

#include "core/persistence/PPrefBoolVariable.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "gacha/GachaSystemExtension.h"
#include "gacha/unpack/AbstractCardController.h"
#include "items/ItemSOExtensions.h"
#include "items/RarityType.h"
#include "ui/widgets/RandomCardUI.h"

namespace Corvane::PvP::TrophyRoad {

void TrophyRoadRewardUI::ColorsSetup::Reflect(engine::TypeBuilder<ColorsSetup>& t) {
    t.Field("backgroundColor", &ColorsSetup::backgroundColor);
    t.Field("leftColor", &ColorsSetup::leftColor);
}

// Load works out unlocked from the medals and claimed from the saved record, so a milestone can be
// claimed while its unlocked flag is false. Testing both keeps such a reward from looking locked.
bool TrophyRoadRewardUI::Unlocked() const {
    return m_Milestone && (m_Milestone->unlocked || m_Milestone->claimed);
}

bool TrophyRoadRewardUI::Claimed() const {
    return m_Milestone && m_Milestone->claimed;
}

void TrophyRoadRewardUI::Awake() {
    UpdateUIImmediately();
}

void TrophyRoadRewardUI::OnDestroy() {
    // The milestone is shared and can outlive this object, so the handler has to go. The tweens
    // must stop too, since their callback holds a plain this pointer.
    if (m_Milestone) m_Milestone->OnClaimed.Remove(this, &TrophyRoadRewardUI::HandleClaimed);
    for (const auto& tween : m_Tweens)
        if (tween) tween->Kill(false);
    m_Tweens.clear();
}

void TrophyRoadRewardUI::Setup(std::shared_ptr<TrophyRoadSO::Milestone> milestone) {
    // The handler is taken off the old milestone before the pointer is replaced; afterwards there
    // would be no way to reach it, and the old milestone's claim would still refresh this object.
    if (m_Milestone) m_Milestone->OnClaimed.Remove(this, &TrophyRoadRewardUI::HandleClaimed);
    m_Milestone = std::move(milestone);
    // Generated once and kept, so that Claim gives out the cards that were previewed and not a
    // newly generated set.
    m_Cards = m_Milestone ? m_Milestone->GetCards() : std::nullopt;
    if (m_Milestone) m_Milestone->OnClaimed.Add(this, &TrophyRoadRewardUI::HandleClaimed);
    GenerateCardsUI();
    UpdateUIImmediately();
}

void TrophyRoadRewardUI::Claim() {
    if (m_Milestone) m_Milestone->TryClaimCards(m_Cards);
}

void TrophyRoadRewardUI::HandleClaimed() {
    UpdateUIImmediately();
}

void TrophyRoadRewardUI::UpdateUIImmediately() {
    StopAllRoutines();
    StartRoutine(CRPlayUpdatingUIAnimation(0.0f));
}

// Unlike UpdateUIImmediately this does not stop routines already running; the new routine just
// kills their tweens when it begins. The handle lets a caller wait for the end of the change.
engine::RoutineHandle TrophyRoadRewardUI::CRUpdateUIAnimation() {
    return StartRoutine(CRPlayUpdatingUIAnimation(m_UpdateUIAnimDuration));
}

// Draws the change at position t, from 0 at the start to 1 when finished. The two backgrounds
// blend from the colours passed in, while the card tint and the scales run between fixed ends. For
// a claimable reward at t 0.25, the cards are a quarter of the way from lockedCardColor to white,
// the lock is at scale 0.75 and the claim text at 0.25. For a locked one the cards darken towards
// lockedCardColor and the lock grows.
void TrophyRoadRewardUI::ApplyLook(float t, bool claimable, const engine::Color& background,
                                   const engine::Color& left) {
    t = engine::Mathf::Clamp01(t);
    const ColorsSetup& target = Claimed()    ? claimedColorsSetup
                                : Unlocked() ? unlockedColorsSetup
                                             : lockedColorsSetup;
    if (backgroundImage) backgroundImage->color(background + (target.backgroundColor - background) * t);
    if (leftBackgroundImage) leftBackgroundImage->color(left + (target.leftColor - left) * t);
    const float f = Unlocked() ? t : 1.0f - t;
    const engine::Color tint = lockedCardColor + (engine::Color::white() - lockedCardColor) * f;
    for (const auto& preview : m_CardControllers) {
        if (!preview) continue;
        for (engine::Image* image : preview->GetComponentsInChildren<engine::Image>(true)) {
            // The search includes inactive children, so hidden images and those without a sprite
            // are filtered out here and keep their colour.
            if (!image->isActiveAndEnabled() || !image->sprite()) continue;
            // Labels carry their own colours: images on or under a label keep theirs.
            if (image->GetComponentInParent<engine::RichText>(true) != nullptr) continue;
            image->color(tint);
        }
    }
    const float g = Unlocked() ? 1.0f - t : t;
    if (lockImage) lockImage->transform().localScale(engine::Vector3::one() * g);
    if (claimText) claimText->transform().localScale(engine::Vector3::one() * (claimable ? t : 1.0f - t));
}

engine::Routine TrophyRoadRewardUI::CRPlayUpdatingUIAnimation(float duration) {
    // Earlier tweens are stopped before the current colours are read below. Otherwise two tweens
    // would write the same images, and the new blend could not start from what is on screen.
    for (const auto& tween : m_Tweens)
        if (tween) tween->Kill(false);
    m_Tweens.clear();
    // Fixed for the whole routine, including the steps after the wait, whereas ApplyLook asks for
    // Unlocked and Claimed again at each step. A claim made meanwhile is covered by the refresh
    // that HandleClaimed starts.
    const bool claimable = m_Milestone && m_Milestone->unlocked && !m_Milestone->claimed;
    const engine::Color background = backgroundImage ? backgroundImage->color() : engine::Color::white();
    const engine::Color left = leftBackgroundImage ? leftBackgroundImage->color() : engine::Color::white();
    std::shared_ptr<engine::Tween> tween =
        engine::Tweens::Float(0.0f, 1.0f, duration, [this, claimable, background, left](float t) {
            ApplyLook(t, claimable, background, left);
        });
    m_Tweens.push_back(tween);
    // The lambda holds its own share of the tween, so the wait still has a valid object after a
    // later refresh clears m_Tweens.
    auto tweening = [tween] { return tween->IsActive(); };
    co_yield engine::WaitWhile(tweening);

    if (canvasGroup) canvasGroup->interactable(claimable);
    if (checkImage) checkImage->enabled(Claimed());
    // Claimed cards move to the right anchors, the others stay on the left. Without a check image
    // the cards remain on the left even when claimed.
    const bool right = checkImage && checkImage->enabled();
    for (std::size_t i = 0; i < m_CardControllers.size(); ++i) {
        const auto& anchors = right ? m_RightCardAnchors : m_LeftCardAnchors;
        // Preview i belongs to anchor i in both lists. This holds because each preview gets one
        // anchor pair, provided it has a RectTransform; PlacePreview does not list one without it.
        if (!m_CardControllers[i] || i >= anchors.size() || !anchors[i]) continue;
        engine::Transform& preview = m_CardControllers[i]->transform();
        preview.SetParent(&anchors[i]->transform(), false);
        preview.localPosition(engine::Vector3::zero());
        preview.localRotation(engine::Quaternion::identity());
        preview.localScale(engine::Vector3::one() * cardScale);
    }

    // The stored flag is shared by all rewards using this variable, so the first one to finish its
    // update while claimable gets the hand. The flag is set even when no hand prefab is assigned.
    if (claimable && PPrefFTUEClaimReward && !PPrefFTUEClaimReward->value()) {
        if (tutorialHandPrefab) {
            engine::Animator& hand = engine::Instantiate(
                *tutorialHandPrefab, handContainer ? &handContainer->transform() : nullptr);
            hand.runtimeAnimatorController(animatorController);
            m_HandInstance = engine::Ref<engine::Animator>(hand);
        }
        PPrefFTUEClaimReward->value(true);
        co_return;
    }
    // Reached by the refresh after a claim, which removes the hand created by an earlier run.
    if (!claimable && m_HandInstance) engine::Destroy(m_HandInstance->sceneObject());
}

// Explicit cards come first, so they take the lower indices in the preview and anchor lists.
void TrophyRoadRewardUI::GenerateCardsUI() {
    GenerateExplicitCards();
    GenerateRandomCards();
}

// Dereferences both base anchors unchecked, so callers test them first. The copies go under the
// parent of their base and are activated, which allows the bases to stay inactive as templates.
// The left copy is returned because previews start there; the routine moves them later.
engine::RectTransform& TrophyRoadRewardUI::MakeAnchorPair() {
    const auto copy = [](engine::RectTransform& base,
                         std::vector<engine::Ref<engine::RectTransform>>& into) -> engine::RectTransform& {
        engine::RectTransform& anchor = engine::Instantiate(base, base.transform().parent());
        anchor.sceneObject().SetActive(true);
        into.push_back(engine::Ref<engine::RectTransform>(anchor));
        return anchor;
    };
    engine::RectTransform& left = copy(*leftCardAnchorBase, m_LeftCardAnchors);
    copy(*rightCardAnchorBase, m_RightCardAnchors);
    return left;
}

void TrophyRoadRewardUI::PlacePreview(engine::Component& preview) {
    engine::Transform& transform = preview.transform();
    transform.localPosition(engine::Vector3::zero());
    transform.localScale(engine::Vector3::one() * cardScale);
    if (auto* rect = preview.GetComponent<engine::RectTransform>())
        m_CardControllers.push_back(engine::Ref<engine::RectTransform>(rect));
}

void TrophyRoadRewardUI::GenerateExplicitCards() {
    if (!m_Cards || !cardControllerPrefab || !leftCardAnchorBase || !rightCardAnchorBase) return;
    // One preview and one anchor pair are made for each group returned, not for each card.
    for (const auto& group :
         GachaSystem::Core::GachaSystemExtension::GroupDuplicate(*m_Cards, sceneObject().name())) {
        engine::RectTransform& anchor = MakeAnchorPair();
        auto& preview = engine::Instantiate(*cardControllerPrefab, &anchor.transform());
        preview.Setup(group, /*isInSummary=*/true);
        PlacePreview(preview);
    }
}

void TrophyRoadRewardUI::GenerateRandomCards() {
    if (!m_Milestone || !m_Milestone->reward || !randomCardPrefab || !leftCardAnchorBase ||
        !rightCardAnchorBase)
        return;
    for (const auto& entry : m_Milestone->reward->generalItems) {
        // The result of the call below is ignored, so these defaults of Common and 0 are what an
        // override leaves when it does not fill them in.
        RarityType rarity = RarityType::Common;
        int count = 0;
        TryGenerateRandomCardsInfo({entry.first, entry.second}, rarity, count);
        engine::RectTransform& anchor = MakeAnchorPair();
        auto& preview = engine::Instantiate(*randomCardPrefab, &anchor.transform());
        preview.Setup(rarity, count);
        PlacePreview(preview);
    }
}

bool TrophyRoadRewardUI::TryGenerateRandomCardsInfo(
    const std::pair<engine::Ref<ItemSO>, ShopProductSO::DiscountableValue>& item, RarityType& rarity,
    int& count) {
    rarity = item.first ? ItemSOExtensions::GetRarityType(*item.first) : RarityType::Common;
    count = engine::Mathf::RoundToInt(item.second.value); // half to even: 2.5 gives 2, 3.5 gives 4
    return true;
}

void TrophyRoadRewardUI::Reflect(engine::TypeBuilder<TrophyRoadRewardUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("backgroundImage", &TrophyRoadRewardUI::backgroundImage).Private();
    t.Field("leftBackgroundImage", &TrophyRoadRewardUI::leftBackgroundImage).Private();
    t.Field("lockImage", &TrophyRoadRewardUI::lockImage).Private();
    t.Field("claimText", &TrophyRoadRewardUI::claimText).Private();
    t.Field("canvasGroup", &TrophyRoadRewardUI::canvasGroup).Private();
    t.Field("checkImage", &TrophyRoadRewardUI::checkImage).Private();
    t.Field("lockedColorsSetup", &TrophyRoadRewardUI::lockedColorsSetup).Private();
    t.Field("unlockedColorsSetup", &TrophyRoadRewardUI::unlockedColorsSetup).Private();
    t.Field("claimedColorsSetup", &TrophyRoadRewardUI::claimedColorsSetup).Private();
    t.Field("cardControllerPrefab", &TrophyRoadRewardUI::cardControllerPrefab).Private();
    t.Field("randomCardPrefab", &TrophyRoadRewardUI::randomCardPrefab).Private();
    t.Field("cardScale", &TrophyRoadRewardUI::cardScale).Private();
    t.Field("leftCardAnchorBase", &TrophyRoadRewardUI::leftCardAnchorBase).Private();
    t.Field("rightCardAnchorBase", &TrophyRoadRewardUI::rightCardAnchorBase).Private();
    t.Field("lockedCardColor", &TrophyRoadRewardUI::lockedCardColor).Private();
    t.Field("updateUIAnimDuration", &TrophyRoadRewardUI::m_UpdateUIAnimDuration).Private();
    t.Field("PPrefFTUEClaimReward", &TrophyRoadRewardUI::PPrefFTUEClaimReward).Private();
    t.Field("tutorialHandPrefab", &TrophyRoadRewardUI::tutorialHandPrefab).Private();
    t.Field("animatorController", &TrophyRoadRewardUI::animatorController).Private();
    t.Field("handContainer", &TrophyRoadRewardUI::handContainer).Private();
    // Registered by name as a method so that the claim control can be bound to it.
    t.Method("Claim", &TrophyRoadRewardUI::Claim);
}

} // namespace Corvane::PvP::TrophyRoad
