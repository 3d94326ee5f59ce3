/*
 * Decides when the pack-opening state machine leaves one state for the next. The events poll in
 * Update or react to taps and panel signals, and call Trigger once their condition holds. A
 * transition object creates its event on first use, SetupTransition fills that event from the
 * payload by position, and GetTransition pairs the same event with the target state. Events that
 * leave the same state test opposite conditions on the shared controller, such as cards remaining
 * or the place of the current sub-pack, so one situation suits one way out. The events defined
 * here check their controller or panel first, so one that was never set up does not trigger.
 */
#include "gacha/unpack/PackOpeningTransitions.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Error.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "gacha/unpack/CardController.h"
#include "gacha/unpack/OfferNewBagUI.h"
#include "gacha/unpack/PackOpeningParameters.h"
#include "gacha/unpack/SummaryUI.h"
#include "services/statemachine/StateSO.h"

namespace Corvane::UnpackAnimation {

namespace {

using Params = PackOpeningParameters;

// Null both without a controller and when the controller has no current sub-pack, so callers need
// a single check.
const SubPackInfo* CurrentInfo(const engine::Ref<OpenPackAnimationSM>& controller) {
    return controller ? controller->CurrentSubPackInfo() : nullptr;
}

// False when there is no current sub-pack. A caller must not negate this to mean "some other
// place", because a missing sub-pack would then count as a match.
bool CurrentPlaceIs(const engine::Ref<OpenPackAnimationSM>& controller, CardPlace place) {
    const SubPackInfo* info = CurrentInfo(controller);
    return info != nullptr && info->cardPlace == place;
}

} // namespace

void PrepareToDropBagEvent::Update() {
    if (!Enabled()) return;
    // Accepts normal and offered packs alike; which of the two it is gets sorted out after the
    // drop, by the two DropBagEvent transitions. The null check keeps the machine waiting while
    // there is no sub-pack.
    const SubPackInfo* info = CurrentInfo(controller);
    if (info != nullptr && info->cardPlace != CardPlace::NonPack) Trigger();
}

void PrepareToCardDropDownEvent::Update() {
    if (Enabled() && CurrentPlaceIs(controller, CardPlace::NonPack)) Trigger();
}

void DropBagEvent::Enable() {
    StateMachineEvent::Enable();
    // The event object is reused for every pack of a request, so without this reset a later drop
    // would start with the time of the earlier one and end early.
    elapsedTime = 0.0f;
}

void DropBagEvent::Update() {
    if (!Enabled() || !controller) return;
    // The request's first pack never goes to the offer, and its time does not count there.
    if (m_Place == CardPlace::OfferPack && controller->IsFirstNormalSubPack()) return;
    // Time counts whatever the place of the current pack, and the place is compared only once the
    // time is up. With dropBagTime 1.0 and frames of 0.4 s the sum runs 0.4, 0.8, 1.2, so the
    // third update triggers, and only in the event whose place matches.
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime >= dropBagTime && CurrentPlaceIs(controller, m_Place)) Trigger();
}

void CardFlyingUpEvent::Update() {
    if (!Enabled() || !controller || !cardFXRect) return;
    // Compares with a distance rather than for equality, since a tweened position may not land
    // exactly on the target. The target is the position the rect had during SetupTransition.
    if (engine::Vector2::Distance(cardFXRect->anchoredPosition(), targetCardPos) < k_ArrivalDistance)
        Trigger();
}

void ShowingCardToSummaryEvent::Enable() {
    elapsedTime = 0.0f;
    MouseClickEvent::Enable();
}

void ShowingCardToSummaryEvent::Update() {
    // Stops adding once the minimum is reached; the value is only ever compared with that minimum.
    if (Enabled() && elapsedTime < minShowingCardTime) elapsedTime += engine::Time::deltaTime();
}

void ShowingCardToSummaryEvent::HandleMouseClicked() {
    // A tap that comes too early or during the card's animation is dropped, not remembered, so the
    // player has to tap again. Without a card controller no tap passes.
    if (elapsedTime >= minShowingCardTime && cardController && cardController->IsAnimationEnded() &&
        isMatchCondition()) {
        MouseClickEvent::HandleMouseClicked();
    }
}

bool ShowingCardToSummaryEvent::isMatchCondition() const {
    // The counterpart of the check in ShowingCardToFlyingUpEvent, which needs at least one item
    // left, so a single tap cannot satisfy both.
    return controller && controller->RemainingItemAmount() <= 0;
}

bool ShowingCardToFlyingUpEvent::isMatchCondition() const {
    if (!controller || controller->RemainingItemAmount() <= 0) return false;
    const SubPackInfo* info = CurrentInfo(controller);
    // Compares two yes/no answers, so one class serves both kinds of card. With 2 items left in a
    // NonPack sub-pack, the event built with true matches and the one built with false does not;
    // in a normal or offered pack it is the reverse.
    return info != nullptr && (info->cardPlace == CardPlace::NonPack) == m_LooseCards;
}

void SummaryToPrepareEvent::Enable() {
    elapsedTime = 0.0f;
    MouseClickEvent::Enable();
}

void SummaryToPrepareEvent::Update() {
    // Only time with the summary on screen counts, so a delay before it appears does not use up
    // the minimum showing time.
    if (Enabled() && summaryShown()) elapsedTime += engine::Time::deltaTime();
}

bool SummaryToPrepareEvent::summaryShown() const {
    // Looks at the whole hierarchy: a summary under an inactive parent counts as hidden even if
    // its own object is active.
    return summaryUI && summaryUI->sceneObject().activeInHierarchy();
}

void SummaryToPrepareEvent::HandleMouseClicked() {
    if (!(elapsedTime < minShowingCardTime) && matchCondition()) MouseClickEvent::HandleMouseClicked();
}

bool SummaryToPrepareEvent::matchCondition() const {
    return controller && !controller->IsLastSubPack();
}

// The exact opposite of the parent's condition while a controller is set, so the same tap either
// prepares the next sub-pack or ends the opening. The timing comes from the parent.
bool SummaryToEndEvent::matchCondition() const {
    return controller && controller->IsLastSubPack();
}

void OfferBagToCardFlyingUpEvent::Enable() {
    SubEvents();
    StateMachineEvent::Enable();
}

void OfferBagToCardFlyingUpEvent::Disable() {
    UnsubEvents();
    StateMachineEvent::Disable();
}

void OfferBagToCardFlyingUpEvent::SubEvents() {
    // The second test keeps a repeated Enable from adding the handler twice, which would trigger
    // twice for one video.
    if (!offerUI || m_Subscribed) return;
    offerUI->OnRVWatched.Add(this, &OfferBagToCardFlyingUpEvent::HandleEventRaised);
    m_Subscribed = offerUI;
}

void OfferBagToCardFlyingUpEvent::UnsubEvents() {
    // Removes the handler from the panel it was added to, not from offerUI, which a new setup may
    // have replaced in the meantime.
    if (m_Subscribed) m_Subscribed->OnRVWatched.Remove(this, &OfferBagToCardFlyingUpEvent::HandleEventRaised);
    m_Subscribed = {};
}

void OfferBagToCardFlyingUpEvent::HandleEventRaised() {
    if (!offerUI) return;
    // The transition is triggered before the callback runs, so the callback must not count on
    // running ahead of it.
    Trigger();
    if (callback) callback();
}

// Differs from the parent only in the panel signal it listens to; the guard and the remembered
// panel work the same way.
void OfferBagToEndEvent::SubEvents() {
    if (!offerUI || m_Subscribed) return;
    offerUI->OnNoThanksButtonClicked.Add(this, &OfferBagToEndEvent::HandleEventRaised);
    m_Subscribed = offerUI;
}

void OfferBagToEndEvent::UnsubEvents() {
    if (m_Subscribed)
        m_Subscribed->OnNoThanksButtonClicked.Remove(this, &OfferBagToEndEvent::HandleEventRaised);
    m_Subscribed = {};
}

StateMachineEvent& PackOpeningTransitionSO::TriggerEvent() {
    // Created once and kept, so the values written by SetupTransition land in the same event that
    // the transition holds, whichever of the two is called first.
    if (!m_Event) m_Event = CreateEvent();
    return *m_Event;
}

std::shared_ptr<PackOpeningTransitionSO::Transition> PackOpeningTransitionSO::GetTransition() {
    if (!m_Transition) {
        EditableStateMachine::StateSO* target = targetState();
        // A transition without a target delivers none, which its state reports.
        if (target == nullptr) return nullptr;
        // Makes sure m_Event exists before it is handed over. Nothing is cached when the target is
        // missing, so a later call tries again.
        TriggerEvent();
        m_Transition = std::make_shared<Transition>(m_Event, &target->GetState());
    }
    return m_Transition;
}

void PackOpeningTransitionSO::Reflect(engine::TypeBuilder<PackOpeningTransitionSO>& t) {
    t.Base<EditableStateMachine::TransitionSO>();
}

namespace {

// Stores the controller when element 0 is one; says whether it was.
template <class E> bool TakeController(E& event, const Tessarine::Events::Payload* parameters) {
    // On failure the event keeps the controller it had, and callers skip the rest of their setup.
    OpenPackAnimationSM* controller = Params::ObjectAt<OpenPackAnimationSM>(parameters, 0);
    if (controller == nullptr) return false;
    event.controller = engine::Ref<OpenPackAnimationSM>(controller);
    return true;
}

} // namespace

// Defines CreateEvent and Reflect for one transition class; the extra arguments go to the event's
// constructor. Parent must be the class's real base, since Reflect registers it, and Event must
// fit the type that SetupTransition asks EventAs for.
#define ZR_TRANSITION_BODY(Name, Parent, Event, ...)                                                         \
    std::shared_ptr<StateMachineEvent> Name::CreateEvent() const {                                           \
        return std::make_shared<Event>(__VA_ARGS__);                                                         \
    }                                                                                                        \
    void Name::Reflect(engine::TypeBuilder<Name>& t) {                                                       \
        t.Base<Parent>();                                                                                    \
    }

ZR_TRANSITION_BODY(PrepareToDropBagTransitionSO, PackOpeningTransitionSO, PrepareToDropBagEvent)
void PrepareToDropBagTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    TakeController(EventAs<PrepareToDropBagEvent>(), parameters);
}

ZR_TRANSITION_BODY(PrepareToCardDropDownTransitionSO, PackOpeningTransitionSO, PrepareToCardDropDownEvent)
void PrepareToCardDropDownTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    TakeController(EventAs<PrepareToCardDropDownEvent>(), parameters);
}

namespace {
void SetupDropBag(DropBagEvent& event, const Tessarine::Events::Payload* parameters) {
    if (!TakeController(event, parameters)) return;
    // Element 1 is the drop time; without a float there, the event keeps its current value.
    if (std::optional<float> time = Params::FloatAt(parameters, 1)) event.dropBagTime = *time;
}
} // namespace

ZR_TRANSITION_BODY(DropBagToWaitForOpenTransitionSO, PackOpeningTransitionSO, DropBagEvent,
                   CardPlace::NormalPack)
void DropBagToWaitForOpenTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    SetupDropBag(EventAs<DropBagEvent>(), parameters);
}

ZR_TRANSITION_BODY(DropBagToOfferBagTransitionSO, PackOpeningTransitionSO, DropBagEvent, CardPlace::OfferPack)
void DropBagToOfferBagTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    SetupDropBag(EventAs<DropBagEvent>(), parameters);
}

ZR_TRANSITION_BODY(WaitForOpenToFlyingCardTransitionSO, PackOpeningTransitionSO,
                   OpenPackAnimationSM::MouseClickEvent)
void WaitForOpenToFlyingCardTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    TakeController(EventAs<OpenPackAnimationSM::MouseClickEvent>(), parameters);
}

ZR_TRANSITION_BODY(WaitForOpenToSummaryTransitionSO, PackOpeningTransitionSO, OpenPackAnimationSM::SkipEvent)
void WaitForOpenToSummaryTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    TakeController(EventAs<OpenPackAnimationSM::SkipEvent>(), parameters);
}

ZR_TRANSITION_BODY(OfferBagToCardFlyingUpTransitionSO, PackOpeningTransitionSO, OfferBagToCardFlyingUpEvent)
void OfferBagToCardFlyingUpTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    // Here element 0 is the panel, not the controller. The event also serves the derived
    // transition, which reuses this setup.
    if (OfferNewBagUI* panel = Params::ObjectAt<OfferNewBagUI>(parameters, 0)) {
        EventAs<OfferBagToCardFlyingUpEvent>().offerUI = engine::Ref<OfferNewBagUI>(panel);
    }
}

ZR_TRANSITION_BODY(OfferBagToEndTransitionSO, OfferBagToCardFlyingUpTransitionSO, OfferBagToEndEvent)
void OfferBagToEndTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    OfferBagToCardFlyingUpTransitionSO::SetupTransition(parameters);
}

ZR_TRANSITION_BODY(CardFlyingUpToShowingCardTransitionSO, PackOpeningTransitionSO, CardFlyingUpEvent)
void CardFlyingUpToShowingCardTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    auto& event = EventAs<CardFlyingUpEvent>();
    if (!TakeController(event, parameters)) return;
    engine::RectTransform* rect = Params::ObjectAt<engine::RectTransform>(parameters, 1);
    event.cardFXRect = engine::Ref<engine::RectTransform>(rect);
    // Takes the rect's present position as the goal, so setup has to run while the rect is at its
    // resting place, before it is moved to the start of its flight. A missing rect leaves the
    // event idle.
    if (rect != nullptr) event.targetCardPos = rect->anchoredPosition();
}

ZR_TRANSITION_BODY(ShowingCardToSummaryTransitionSO, PackOpeningTransitionSO, ShowingCardToSummaryEvent)
void ShowingCardToSummaryTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    auto& event = EventAs<ShowingCardToSummaryEvent>();
    if (!TakeController(event, parameters)) return;
    // A missing card controller clears the old one, which blocks taps, whereas a missing time in
    // element 2 leaves the earlier minimum in place.
    event.cardController =
        engine::Ref<AbstractCardController>(Params::ObjectAt<AbstractCardController>(parameters, 1));
    if (std::optional<float> time = Params::FloatAt(parameters, 2)) event.minShowingCardTime = *time;
}

// The false picks cards that come out of a pack; the next transition passes true for loose ones.
// Both take the parent's payload layout: controller, card controller, minimum time.
ZR_TRANSITION_BODY(ShowingCardToCardFlyingUpTransitionSO, ShowingCardToSummaryTransitionSO,
                   ShowingCardToFlyingUpEvent, false)
void ShowingCardToCardFlyingUpTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    ShowingCardToSummaryTransitionSO::SetupTransition(parameters);
}

ZR_TRANSITION_BODY(ShowingCardToCardDroppingDownTransitionSO, ShowingCardToSummaryTransitionSO,
                   ShowingCardToFlyingUpEvent, true)
void ShowingCardToCardDroppingDownTransitionSO::SetupTransition(
    const Tessarine::Events::Payload* parameters) {
    ShowingCardToSummaryTransitionSO::SetupTransition(parameters);
}

ZR_TRANSITION_BODY(SummaryToPrepareTransitionSO, PackOpeningTransitionSO, SummaryToPrepareEvent)
void SummaryToPrepareTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    auto& event = EventAs<SummaryToPrepareEvent>();
    if (!TakeController(event, parameters)) return;
    // Without a summary in element 1 the timer never advances, so with a minimum above zero taps
    // are ignored.
    event.summaryUI = engine::Ref<SummaryUI>(Params::ObjectAt<SummaryUI>(parameters, 1));
    if (std::optional<float> time = Params::FloatAt(parameters, 2)) event.minShowingCardTime = *time;
}

ZR_TRANSITION_BODY(SummaryToEndTransitionSO, SummaryToPrepareTransitionSO, SummaryToEndEvent)
void SummaryToEndTransitionSO::SetupTransition(const Tessarine::Events::Payload* parameters) {
    SummaryToPrepareTransitionSO::SetupTransition(parameters);
}

#undef ZR_TRANSITION_BODY

} // namespace Corvane::UnpackAnimation
