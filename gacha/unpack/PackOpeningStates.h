#pragma once
#include "core/events/ParamEvent.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "gacha/DuplicateGachaCardsGroup.h"
#include "services/audio/GeneralSFX.h"
#include "services/statemachine/StateSO.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AbstractPack;
class ItemSO;

namespace engine {
class Camera;
class CanvasGroup;
class ParticleSystem;
class RectTransform;
class RichText;
class SceneObject;
class Sequence;
} // namespace engine

namespace Corvane::UnpackAnimation {

class AbstractCardController;
class OfferNewBagUI;
class OpenPackAnimationSM;
class SummaryUI;

// What the pack-opening states share: the controller they were set up with (element 0 of the setup
// array, when it is one) and a few helpers. A state set up without a controller does nothing.
class PackOpeningStateSO : public EditableStateMachine::StateSO {
public:
    void StateEnable() override {}
    void StateUpdate() override {}
    void StateDisable() override {}

    OpenPackAnimationSM* controller() const noexcept { return m_Controller.get(); }

    // Splits the pack's display name on " - ": the name ("Pack Name" without one) and the free tag
    // ("Free" without a second part), each shown when its part exists.
    static void ShowPackNames(OpenPackAnimationSM& controller);
    static void PlaySound(GeneralSFX sound);
    // Inactive, its tweens killed, transparent white.
    static void HideText(engine::RichText* text);

    static void Reflect(engine::TypeBuilder<PackOpeningStateSO>& t);

protected:
    // Keeps the controller when element 0 is one; says whether a controller is kept.
    bool TakeController(const Tessarine::Events::Payload* parameters);
    void SetupTransitions(const Tessarine::Events::Payload& parameters);

private:
    engine::Ref<OpenPackAnimationSM> m_Controller;
};

// Moves to the next sub-pack.
class PreparingStateSO : public PackOpeningStateSO {
public:
    void SetupState(const Tessarine::Events::Payload* parameters) override;
    void StateEnable() override;
    static void Reflect(engine::TypeBuilder<PreparingStateSO>& t);
};

// Drops the pack model from its start point while the camera follows it, then plays its landing.
class DropBagStateSO : public PackOpeningStateSO {
public:
    float dropDuration = 1.0f;
    engine::AnimationCurve bagDroppingCurve;
    engine::AnimationCurve camFollowingCurve;

    void SetupState(const Tessarine::Events::Payload* parameters) override;
    void StateEnable() override;
    void StateDisable() override;
    bool HasSetup() const;
    static void Reflect(engine::TypeBuilder<DropBagStateSO>& t);

private:
    engine::Ref<AbstractPack> bagInstance;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::CanvasGroup> unpackCanvasGroup;
    std::shared_ptr<engine::Sequence> sequence;
};

// The closed pack waits for a tap; the tap prompt fades in after a delay.
class WaitForOpenStateSO : public PackOpeningStateSO {
public:
    bool isAbleToSkip = true;
    float delayToShowTapCTA = 1.0f;
    float camRotateToEndRotDuration = 0.3f;

    void SetupState(const Tessarine::Events::Payload* parameters) override;
    void StateEnable() override;
    void StateUpdate() override;
    void StateDisable() override;
    bool HasSetup() const;
    static void Reflect(engine::TypeBuilder<WaitForOpenStateSO>& t);

private:
    float elapsedTime = 0.0f;
    bool isCTAShowed = false;
    engine::Ref<engine::CanvasGroup> unpackCanvasGroup;
    engine::Ref<AbstractPack> bagInstance;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RichText> tapToOpenCTAText;
};

// An offered pack: the panel asks for a video; a watched one grants the pack's cards.
class OfferBagStateSO : public PackOpeningStateSO {
public:
    engine::Ref<OfferNewBagUI> offerNewBagUIPrefab;
    float camRotateToEndRotDuration = 0.3f;

    void SetupState(const Tessarine::Events::Payload* parameters) override;
    void StateEnable() override;
    void StateDisable() override;
    bool HasSetup() const;
    static void Reflect(engine::TypeBuilder<OfferBagStateSO>& t);

private:
    void OnRVWatched();

    engine::Ref<OfferNewBagUI> offerNewBagUIInstance;
    engine::Ref<AbstractPack> bagInstance;
    engine::Ref<engine::Camera> camera;
    bool m_Subscribed = false;
};

// Remembers the items unlocked during a request by display name, so the card that unlocked one is
// shown as new (once); forgotten when the opening ends.
class NewItemWatch {
public:
    NewItemWatch() = default;
    NewItemWatch(const NewItemWatch&) = delete;
    NewItemWatch& operator=(const NewItemWatch&) = delete;
    ~NewItemWatch();

    void Listen();
    void Forget() { m_Items.clear(); }
    // Whether the group's item was unlocked during the request (never a bonus group); the name is
    // taken out, so a second card of the item is not new again.
    bool TakeNew(const GachaSystem::Core::DuplicateGachaCardsGroup& group);

private:
    void OnItemUnlocked(const Tessarine::Events::Payload& parameters);
    void OnUnpackDone() { Forget(); }

    std::map<std::string, engine::Ref<ItemSO>> m_Items;
    bool m_Listening = false;
};

// A card flies out of the opened pack; the first card of a pack opens it.
class CardFlyingUpStateSO : public PackOpeningStateSO {
public:
    float cardJumpOutDuration = 0.3f;
    float startYOffset = 800.0f;
    engine::Ref<engine::ParticleSystem> cardFXPrefab;
    float delayToFirstOpenCard = 0.4f;
    float delayToOpenCard = 0.7f;

    static constexpr float k_CardY = 375.0f;

    void SetupState(const Tessarine::Events::Payload* parameters) override;
    void StateEnable() override;
    void StateDisable() override;
    engine::RectTransform* cardFXRect() const;
    static void Reflect(engine::TypeBuilder<CardFlyingUpStateSO>& t);

private:
    engine::Vector2 originalPos;
    engine::Ref<engine::CanvasGroup> unpackCanvasGroup;
    engine::Ref<engine::ParticleSystem> cardFXInstance;
    NewItemWatch newItemSOUnlocking;
};

// A loose card drops down from above.
class CardDropDownStateSO : public PackOpeningStateSO {
public:
    float cardJumpOutDuration = 0.3f;
    float startYOffset = 800.0f;
    engine::Ref<engine::ParticleSystem> cardFXPrefab;

    void SetupState(const Tessarine::Events::Payload* parameters) override;
    void StateEnable() override;
    void StateDisable() override;
    engine::RectTransform* cardFXRect() const;
    static void Reflect(engine::TypeBuilder<CardDropDownStateSO>& t);

private:
    engine::Vector2 originalPos;
    engine::Ref<engine::CanvasGroup> unpackCanvasGroup;
    engine::Ref<engine::ParticleSystem> cardFXInstance;
};

// Shows the current card group, with an explosion by rarity; a newly unlocked item gets the flash,
// the grow effect and its title.
class ShowingCardStateSO : public PackOpeningStateSO {
public:
    float minShowingCardTime = 1.0f;
    engine::Ref<AbstractCardController> cardControllerPrefab;
    // At least four: the explosions of other, Epic and Legendary cards, then the grow effect.
    std::vector<engine::Ref<engine::ParticleSystem>> cardFXPrefabs;

    static constexpr float k_CardY = 375.0f;

    void SetupState(const Tessarine::Events::Payload* parameters) override;
    void StateEnable() override;
    void StateUpdate() override;
    void StateDisable() override;
    AbstractCardController* cardControllerInstance() const noexcept { return m_CardControllerInstance.get(); }
    engine::ParticleSystem* cardExplosionFX() const noexcept { return m_CardExplosionFX.get(); }
    bool isNewGachaCard() const noexcept { return m_IsNewGachaCard; }
    static void Reflect(engine::TypeBuilder<ShowingCardStateSO>& t);

private:
    void ShowCTA();
    void ShowGrowFX();
    void HideGrowFX();
    void ShowTitleNewGachaCard();
    void HideTitleNewGachaCard();
    engine::ParticleSystem* FX(size_t index) const;

    bool isCTAShown = false;
    float elapsedTime = 0.0f;
    GachaSystem::Core::DuplicateGachaCardsGroup currentCard;
    engine::Ref<AbstractCardController> m_CardControllerInstance;
    engine::Ref<engine::RectTransform> cardControllerInstanceRect;
    engine::Ref<engine::ParticleSystem> m_CardExplosionFX;
    engine::Ref<engine::RichText> tapCTAText;
    std::vector<engine::Ref<engine::ParticleSystem>> cardFXList;
    bool m_IsNewGachaCard = false;
    std::string titleGachaCardID;
    std::string unlockedGachaCardID;
    engine::Ref<engine::SceneObject> titleGlowingObject;
    engine::Ref<engine::SceneObject> unlockedGlowingObject;
    NewItemWatch newItemSOUnlocking;
};

// Fades the card layer out and shows the sub-pack's cards in a grid.
class SummaryStateSO : public PackOpeningStateSO {
public:
    float delayToShowSummary = 0.5f;
    float fadeUnpackCanvasGroupDuration = 0.3f;
    float yOffsetPerSummaryRow = 100.0f;
    float minSummaryShowingTime = 1.0f;
    engine::Ref<SummaryUI> summaryUIPrefab;
    engine::Ref<engine::SceneObject> tapToContinueCTAPrefab;

    // Columns of the grid for n groups.
    static int32_t CalMaxCellAmountPerRow(int32_t n);

    void SetupState(const Tessarine::Events::Payload* parameters) override;
    void StateEnable() override;
    void StateDisable() override;
    bool HasSetup() const;
    SummaryUI* summaryUIInstance() const noexcept { return m_SummaryUIInstance.get(); }
    const engine::Vector2& originalSummaryUIPos() const noexcept { return m_OriginalSummaryUIPos; }
    static void Reflect(engine::TypeBuilder<SummaryStateSO>& t);

private:
    engine::Routine DisplaySummary();

    engine::Ref<SummaryUI> m_SummaryUIInstance;
    engine::Ref<engine::CanvasGroup> unpackCanvasGroup;
    engine::Ref<engine::SceneObject> tapToContinueCTAInstance;
    engine::RoutineHandle summaryStateRoutine;
    engine::Vector2 m_OriginalSummaryUIPos;
};

// Stops the machine: the opening is done.
class EndStateSO : public PackOpeningStateSO {
public:
    void SetupState(const Tessarine::Events::Payload* parameters) override;
    void StateEnable() override;
    static void Reflect(engine::TypeBuilder<EndStateSO>& t);
};

} // namespace Corvane::UnpackAnimation
