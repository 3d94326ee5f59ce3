#pragma once
#include "arena/trophyroad/TrophyRoadSO.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "items/ShopProductSO.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ItemSO;
class PPrefBoolVariable;
class RandomCardUI;
enum class RarityType;
namespace engine {
class Animator;
class AnimatorController;
class CanvasGroup;
class Image;
class RectTransform;
class RichText;
class Tween;
} // namespace engine
namespace Corvane::UnpackAnimation {
class AbstractCardController;
}

namespace Corvane::PvP::TrophyRoad {

// The reward on a milestone mark of the road: previews of the reward's cards (made once, at Setup),
// the locked, claimable or claimed look with an animated change, the claim control (bound in the
// editor; the canvas group lets it work only while the reward is claimable) and, once per install,
// a tutorial hand on the first reward that becomes claimable. The only routines it runs are its look
// updates, so a caller may wait for one by watching runningRoutineCount().
class TrophyRoadRewardUI : public engine::Behaviour {
public:
    struct ColorsSetup {
        engine::Color backgroundColor = engine::Color::white();
        engine::Color leftColor = engine::Color::white();

        static void Reflect(engine::TypeBuilder<ColorsSetup>& t);
    };

    // A milestone is set and it is unlocked or claimed.
    bool Unlocked() const;
    // A milestone is set and it is claimed.
    bool Claimed() const;
    float updateUIAnimDuration() const noexcept { return m_UpdateUIAnimDuration; }
    const std::shared_ptr<TrophyRoadSO::Milestone>& milestone() const noexcept { return m_Milestone; }
    const std::vector<engine::Ref<engine::RectTransform>>& cardControllers() const noexcept {
        return m_CardControllers;
    }
    const std::vector<engine::Ref<engine::RectTransform>>& leftCardAnchors() const noexcept {
        return m_LeftCardAnchors;
    }
    const std::vector<engine::Ref<engine::RectTransform>>& rightCardAnchors() const noexcept {
        return m_RightCardAnchors;
    }
    const engine::Ref<engine::Animator>& handInstance() const noexcept { return m_HandInstance; }

    virtual void Setup(std::shared_ptr<TrophyRoadSO::Milestone> milestone);
    // Bound to the claim control.
    void Claim();
    virtual void HandleClaimed();
    // Stops the running look update and applies the look at once (at the next tween step).
    virtual void UpdateUIImmediately();
    engine::RoutineHandle CRUpdateUIAnimation();
    virtual engine::Routine CRPlayUpdatingUIAnimation(float duration);
    virtual void GenerateCardsUI();
    virtual void GenerateExplicitCards();
    virtual void GenerateRandomCards();
    // The item's rarity (Common without one) and the amount rounded half to even; always true.
    virtual bool
    TryGenerateRandomCardsInfo(const std::pair<engine::Ref<ItemSO>, ShopProductSO::DiscountableValue>& item,
                               RarityType& rarity, int& count);

    static void Reflect(engine::TypeBuilder<TrophyRoadRewardUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyLook(float t, bool claimable, const engine::Color& background, const engine::Color& left);
    engine::RectTransform& MakeAnchorPair();
    void PlacePreview(engine::Component& preview);

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> leftBackgroundImage;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::RichText> claimText;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> checkImage;
    ColorsSetup lockedColorsSetup;
    ColorsSetup unlockedColorsSetup;
    ColorsSetup claimedColorsSetup;
    engine::Ref<Corvane::UnpackAnimation::AbstractCardController> cardControllerPrefab;
    engine::Ref<RandomCardUI> randomCardPrefab;
    float cardScale = 1.0f;
    engine::Ref<engine::RectTransform> leftCardAnchorBase;
    engine::Ref<engine::RectTransform> rightCardAnchorBase;
    engine::Color lockedCardColor = engine::Color::white();
    float m_UpdateUIAnimDuration = 0.5f;
    engine::Ref<PPrefBoolVariable> PPrefFTUEClaimReward;
    engine::Ref<engine::Animator> tutorialHandPrefab;
    engine::Ref<engine::AnimatorController> animatorController;
    engine::Ref<engine::RectTransform> handContainer;
    // Run time.
    std::shared_ptr<TrophyRoadSO::Milestone> m_Milestone;
    std::optional<TrophyRoadSO::Cards> m_Cards;
    std::vector<engine::Ref<engine::RectTransform>> m_CardControllers;
    std::vector<engine::Ref<engine::RectTransform>> m_LeftCardAnchors;
    std::vector<engine::Ref<engine::RectTransform>> m_RightCardAnchors;
    engine::Ref<engine::Animator> m_HandInstance;
    std::vector<std::shared_ptr<engine::Tween>> m_Tweens;
};

} // namespace Corvane::PvP::TrophyRoad
