#pragma once
#include "core/events/ParamEvent.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "gacha/unpack/SubPackInfo.h"
#include "services/statemachine/EditableStateMachineController.h"
#include "services/statemachine/StateMachine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class AbstractPack;

namespace engine {
class Button;
class Camera;
class CanvasGroup;
class Image;
class RichText;
class SceneObject;
class Transform;
} // namespace engine

namespace GachaSystem::Core {
class GachaCard;
class GachaPack;
} // namespace GachaSystem::Core

namespace Corvane::UnpackAnimation {

// The pack-opening screen. A UnpackEventCode::OnUnpackStart request [cards, packs, offers] is granted
// inside the handler (loose cards and rolled pack cards alike; offered packs only when their video is
// watched), cut into sub-packs (the loose cards, then one per pack with cards, then one per offer) and
// shown by the state machine, whose End state raises UnpackEventCode::OnUnpackDone [SubPackInfoList]
// and hides the screen. A request that yields no sub-pack never shows the screen: it is answered with
// OnUnpackDone at once. A request arriving while an opening runs starts over.
class OpenPackAnimationSM : public EditableStateMachine::EditableStateMachineController {
public:
    class MouseClickEvent;
    class SkipEvent;
    using CardList = std::vector<engine::Ref<GachaSystem::Core::GachaCard>>;
    using PackList = std::vector<engine::Ref<GachaSystem::Core::GachaPack>>;
    using OfferList = std::vector<OfferGachaPack>;
    using Groups = std::vector<GachaSystem::Core::DuplicateGachaCardsGroup>;

    engine::Event<> OnMouseClicked = engine::Event<>::WithEmptyHandler();
    engine::Event<> OnSkipButtonClicked = engine::Event<>::WithEmptyHandler();

    void StopStateMachine() override;
    virtual void Unpack(const Tessarine::Events::Payload& parameters);
    virtual void HandleGachaCardList(const CardList& cards, CardPlace cardPlace,
                                     engine::Ref<GachaSystem::Core::GachaPack> gachaPack = {});
    virtual void HandleGachaPackList(const PackList& packs, CardPlace cardPlace);
    virtual void HandleOfferGachaPackList(const OfferList& offers, CardPlace cardPlace);
    // Grants the current sub-pack's cards (an offer whose video was watched): every member once.
    virtual void GrantRewardOfferPack();
    virtual void UpdateRemainCardText();
    // Moves to the next sub-pack; at the last one logs "There are no more pack to open".
    void StartOpenSubPack();

    engine::Transform* NonInteractiveCanvas() const noexcept { return nonInteractiveCanvas.get(); }
    engine::Transform* InteractiveCanvas() const noexcept { return interactiveCanvas.get(); }
    engine::Transform* FXCanvas() const noexcept { return fxCanvas.get(); }
    engine::RichText* TapCTA() const noexcept { return tapCTA.get(); }
    engine::RichText* TapToOpenCTA() const noexcept { return tapToOpenCTA.get(); }
    engine::RichText* PackNameTxt() const noexcept { return packNameTxt.get(); }
    engine::RichText* FreeTxt() const noexcept { return freeTxt.get(); }
    engine::RichText* TitleNewCardTxt() const noexcept { return titleNewCard.get(); }
    engine::RichText* NewCardUnlockedTxt() const noexcept { return newCardUnlockedTxt.get(); }
    // The engine has no light component: the stage light is its scene object.
    engine::SceneObject* Light() const noexcept { return m_Light.get(); }
    engine::Camera* Camera() const noexcept { return m_Cam.get(); }
    engine::CanvasGroup* UnpackUICanvasGroup() const noexcept { return unpackUICanvasGroup.get(); }
    engine::SceneObject* UnpackFTUE_CTA() const noexcept { return unpackFTUE_CTA.get(); }
    engine::Button* FullScreenBtn() const noexcept { return fullScreenBtn.get(); }
    engine::Button* SkipBtn() const noexcept { return skipBtn.get(); }
    engine::Image* DarkenImage() const noexcept { return darkenImage.get(); }
    engine::Image* LightImage() const noexcept { return lightImage.get(); }
    engine::SceneObject* UnpackGameObject() const noexcept { return unpackGameObject.get(); }

    int32_t CurrentSubPackIndex() const noexcept { return currentPackIndex; }
    void CurrentSubPackIndex(int32_t value) noexcept {
        if (value != currentPackIndex) currentPackIndex = value;
    }
    // None before the first sub-pack and past the last.
    SubPackInfo* CurrentSubPackInfo() const;
    // The same as the list holds it, for payloads.
    std::shared_ptr<SubPackInfo> CurrentSubPackInfoShared() const;
    // Empty without a current sub-pack.
    const Groups& CurrentGroupedCards() const;
    int32_t CurrentShowingCardIndex() const;
    // None past the current sub-pack's groups.
    const GachaSystem::Core::DuplicateGachaCardsGroup* CurrentGroupedCard() const;
    GachaSystem::Core::GachaPack* CurrentGachaPack() const;
    AbstractPack* CurrentPackPrefab() const;
    // The current pack's model, made under the model container on first use; none without a pack or
    // a model template. An instance of another template stays until StartOpenSubPack destroys it.
    AbstractPack* PackInstance();
    int32_t RemainingItemAmount() const noexcept { return remainingItemAmount; }
    void RemainingItemAmount(int32_t value);
    bool IsLastSubPack() const;
    bool IsFirstNormalSubPack() const noexcept { return currentPackIndex == firstNormalPackIndex; }
    int32_t FirstNormalPackIndex() const noexcept { return firstNormalPackIndex; }
    bool HasOfferSubPack() const;
    bool HasBonusCard() const noexcept { return hasBonusCard; }
    void HasBonusCard(bool value) noexcept { hasBonusCard = value; }
    const SubPackInfoList& SubPackInfos() const noexcept { return subPackInfos; }

    static void Reflect(engine::TypeBuilder<OpenPackAnimationSM>& t);

protected:
    // Replaces the base's step: every state is set up with [this controller].
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleFullScreenClicked() { OnMouseClicked.Invoke(); }
    void HandleSkipClicked() { OnSkipButtonClicked.Invoke(); }
    void AddSubPack(Groups groups, CardPlace cardPlace, engine::Ref<GachaSystem::Core::GachaPack> pack,
                    AdsLocation location);

    bool hasBonusCard = false;
    engine::Ref<engine::Camera> m_Cam;
    engine::Ref<engine::SceneObject> m_Light;
    engine::Ref<engine::SceneObject> unpackGameObject;
    engine::Ref<engine::Button> fullScreenBtn;
    engine::Ref<engine::Button> skipBtn;
    engine::Ref<engine::RichText> tapCTA;
    engine::Ref<engine::RichText> tapToOpenCTA;
    engine::Ref<engine::RichText> packNameTxt;
    engine::Ref<engine::RichText> freeTxt;
    engine::Ref<engine::Transform> m_3dObjectContainer;
    engine::Ref<engine::Transform> nonInteractiveCanvas;
    engine::Ref<engine::Transform> interactiveCanvas;
    engine::Ref<engine::Transform> fxCanvas;
    engine::Ref<engine::CanvasGroup> unpackUICanvasGroup;
    engine::Ref<engine::RichText> remainingCardAmountText;
    engine::Ref<engine::SceneObject> unpackFTUE_CTA;
    engine::Ref<engine::Image> darkenImage;
    engine::Ref<engine::Image> lightImage;
    engine::Ref<engine::RichText> titleNewCard;
    engine::Ref<engine::RichText> newCardUnlockedTxt;

    engine::Ref<AbstractPack> packInstance;
    engine::Ref<AbstractPack> currentPackPrefabParent;
    SubPackInfoList subPackInfos = std::make_shared<std::vector<std::shared_ptr<SubPackInfo>>>();
    int32_t remainingItemAmount = 0;
    int32_t currentPackIndex = -1;
    int32_t firstNormalPackIndex = -1;
    bool m_Listening = false;
};

// Triggers on a tap of the full-screen button while enabled; listens only while enabled.
class OpenPackAnimationSM::MouseClickEvent : public StateMachine::StateMachine::Event {
public:
    engine::Ref<OpenPackAnimationSM> controller;
    // Called after triggering; nothing sets it.
    std::function<void()> callback;

    void Enable() override;
    void Disable() override;
    virtual void HandleMouseClicked();

private:
    void OnClicked() { HandleMouseClicked(); }
    engine::Ref<OpenPackAnimationSM> m_Subscribed;
};

// The same on the skip button.
class OpenPackAnimationSM::SkipEvent : public StateMachine::StateMachine::Event {
public:
    engine::Ref<OpenPackAnimationSM> controller;
    std::function<void()> callback;

    void Enable() override;
    void Disable() override;
    virtual void HandleSkipButtonClicked();

private:
    void OnClicked() { HandleSkipButtonClicked(); }
    engine::Ref<OpenPackAnimationSM> m_Subscribed;
};

} // namespace Corvane::UnpackAnimation
