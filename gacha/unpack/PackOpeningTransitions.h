#pragma once
#include "core/events/ParamEvent.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "gacha/unpack/OpenPackAnimationSM.h"
#include "services/statemachine/StateMachine.h"
#include "services/statemachine/TransitionSO.h"

#include <functional>
#include <memory>

namespace engine {
class RectTransform;
} // namespace engine

namespace Corvane::UnpackAnimation {

class AbstractCardController;
class OfferNewBagUI;
class SummaryUI;

using StateMachineEvent = StateMachine::StateMachine::Event;

// Polled each frame: the current sub-pack has (or, for the drop-down, has not) a pack.
class PrepareToDropBagEvent : public StateMachineEvent {
public:
    engine::Ref<OpenPackAnimationSM> controller;
    void Update() override;
};
class PrepareToCardDropDownEvent : public StateMachineEvent {
public:
    engine::Ref<OpenPackAnimationSM> controller;
    void Update() override;
};

// The drop lasts dropBagTime from the entry into DropBag, then hands over to the place it waits for:
// a pack of the request to WaitForOpen, an offer to OfferBag (never the request's first pack).
class DropBagEvent : public StateMachineEvent {
public:
    explicit DropBagEvent(CardPlace place) : m_Place(place) {}

    engine::Ref<OpenPackAnimationSM> controller;
    float dropBagTime = 0.0f;
    float elapsedTime = 0.0f;

    void Enable() override;
    void Update() override;

private:
    CardPlace m_Place;
};

// Triggers when the flying card reaches its target, or at once on a tap.
class CardFlyingUpEvent : public OpenPackAnimationSM::MouseClickEvent {
public:
    static constexpr float k_ArrivalDistance = 0.01f;

    engine::Ref<engine::RectTransform> cardFXRect;
    engine::Vector2 targetCardPos;

    void Update() override;
};

// A tap once the card has been shown minShowingCardTime and its view's animation ended; the kinds say
// where the tap leads.
class ShowingCardToSummaryEvent : public OpenPackAnimationSM::MouseClickEvent {
public:
    engine::Ref<AbstractCardController> cardController;
    float minShowingCardTime = 1.0f;
    float elapsedTime = 0.0f;

    void Enable() override;
    void Update() override;
    void HandleMouseClicked() override;
    // No card left.
    virtual bool isMatchCondition() const;
};

// Cards left: on to the next card, flown out of the pack or (loose cards) dropped down.
class ShowingCardToFlyingUpEvent : public ShowingCardToSummaryEvent {
public:
    explicit ShowingCardToFlyingUpEvent(bool looseCards) : m_LooseCards(looseCards) {}
    bool isMatchCondition() const override;

private:
    bool m_LooseCards;
};

// A tap once the summary has been visible minShowingCardTime: to the next sub-pack.
class SummaryToPrepareEvent : public OpenPackAnimationSM::MouseClickEvent {
public:
    engine::Ref<SummaryUI> summaryUI;
    float minShowingCardTime = 0.5f;
    float elapsedTime = 0.0f;

    void Enable() override;
    void Update() override;
    void HandleMouseClicked() override;
    virtual bool summaryShown() const;
    virtual bool matchCondition() const;
};

// The same after the last sub-pack: to the end.
class SummaryToEndEvent : public SummaryToPrepareEvent {
public:
    bool matchCondition() const override;
};

// The offer panel's video was watched.
class OfferBagToCardFlyingUpEvent : public StateMachineEvent {
public:
    engine::Ref<OfferNewBagUI> offerUI;
    std::function<void()> callback;

    void Enable() override;
    void Disable() override;
    virtual void SubEvents();
    virtual void UnsubEvents();

protected:
    void HandleEventRaised();
    engine::Ref<OfferNewBagUI> m_Subscribed;
};

// The offer was declined.
class OfferBagToEndEvent : public OfferBagToCardFlyingUpEvent {
public:
    void SubEvents() override;
    void UnsubEvents() override;
};

// A transition that owns one event object, made on first use from the class's own event kind; set up
// again, it only replaces the stored values.
class PackOpeningTransitionSO : public EditableStateMachine::TransitionSO {
public:
    std::shared_ptr<Transition> GetTransition() override;
    StateMachineEvent& TriggerEvent();

    static void Reflect(engine::TypeBuilder<PackOpeningTransitionSO>& t);

protected:
    virtual std::shared_ptr<StateMachineEvent> CreateEvent() const = 0;
    template <class E> E& EventAs() { return static_cast<E&>(TriggerEvent()); }

private:
    std::shared_ptr<StateMachineEvent> m_Event;
};

// The transitions, named after the step each is made for.
#define ZR_PACK_TRANSITION(Name, Base)                                                                       \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        void SetupTransition(const Tessarine::Events::Payload* parameters) override;                         \
        static void Reflect(engine::TypeBuilder<Name>& t);                                                   \
                                                                                                             \
    protected:                                                                                               \
        std::shared_ptr<StateMachineEvent> CreateEvent() const override;                                     \
    }

ZR_PACK_TRANSITION(PrepareToDropBagTransitionSO, PackOpeningTransitionSO);
ZR_PACK_TRANSITION(PrepareToCardDropDownTransitionSO, PackOpeningTransitionSO);
ZR_PACK_TRANSITION(DropBagToWaitForOpenTransitionSO, PackOpeningTransitionSO);
ZR_PACK_TRANSITION(DropBagToOfferBagTransitionSO, PackOpeningTransitionSO);
ZR_PACK_TRANSITION(WaitForOpenToFlyingCardTransitionSO, PackOpeningTransitionSO);
ZR_PACK_TRANSITION(WaitForOpenToSummaryTransitionSO, PackOpeningTransitionSO);
ZR_PACK_TRANSITION(OfferBagToCardFlyingUpTransitionSO, PackOpeningTransitionSO);
ZR_PACK_TRANSITION(OfferBagToEndTransitionSO, OfferBagToCardFlyingUpTransitionSO);
ZR_PACK_TRANSITION(CardFlyingUpToShowingCardTransitionSO, PackOpeningTransitionSO);
ZR_PACK_TRANSITION(ShowingCardToSummaryTransitionSO, PackOpeningTransitionSO);
ZR_PACK_TRANSITION(ShowingCardToCardFlyingUpTransitionSO, ShowingCardToSummaryTransitionSO);
ZR_PACK_TRANSITION(ShowingCardToCardDroppingDownTransitionSO, ShowingCardToSummaryTransitionSO);
ZR_PACK_TRANSITION(SummaryToPrepareTransitionSO, PackOpeningTransitionSO);
ZR_PACK_TRANSITION(SummaryToEndTransitionSO, SummaryToPrepareTransitionSO);

#undef ZR_PACK_TRANSITION

} // namespace Corvane::UnpackAnimation
