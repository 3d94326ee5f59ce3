/*
 * Turns an opening request into a list of sub-packs and keeps the cursor with which the machine's
 * states walk through it. Unpack fills the list and starts the machine; StartOpenSubPack then
 * moves currentPackIndex on and resets the number of groups left, and the getters for the current
 * pack, group and model work from these two numbers. StopStateMachine announces the list and hides
 * the screen. The announced list is the controller's own shared one, which the next Unpack clears
 * in place, so a receiver that needs it for longer must copy the entries.
 */
#include "gacha/unpack/OpenPackAnimationSM.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gacha/AbstractPack.h"
#include "gacha/GachaCard.h"
#include "gacha/GachaPack.h"
#include "gacha/GachaSystemExtension.h"
#include "gacha/UnpackEventCode.h"
#include "services/statemachine/StateSO.h"

#include <string>

namespace Corvane::UnpackAnimation {

using GachaSystem::Core::DuplicateGachaCardsGroup;
using GachaSystem::Core::GachaCard;
using GachaSystem::Core::GachaPack;
using GachaSystem::Core::GachaSystemExtension;

namespace {

// Lives as long as the program, so CurrentGroupedCards can return a reference even without a
// current sub-pack.
const OpenPackAnimationSM::Groups k_NoGroups;

// An element counts only when it is a list of exactly the named type.
template <class List> const List* ListAt(const Tessarine::Events::Payload& parameters, size_t index) {
    return index < parameters.size() ? parameters[index].GetIf<List>() : nullptr;
}

std::string OwnerName(const GachaPack* pack) {
    return pack != nullptr ? "the pack " + pack->name() : std::string("the opening request");
}

} // namespace

void OpenPackAnimationSM::Awake() {
    // The states receive a pointer to this local payload, so each must take the controller out of
    // it during SetupState; it is gone once Awake returns.
    const Tessarine::Events::Payload parameters{engine::Boxed(engine::Ref<OpenPackAnimationSM>(this))};
    for (const engine::Ref<EditableStateMachine::StateSO>& state : states()) {
        if (state) state->SetupState(&parameters);
    }
    if (unpackGameObject) unpackGameObject->SetActive(false);
    Tessarine::Events::GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this,
                                                        &OpenPackAnimationSM::Unpack);
    m_Listening = true;
}

void OpenPackAnimationSM::Start() {
    if (skipBtn) skipBtn->onClick().AddListener(this, &OpenPackAnimationSM::HandleSkipClicked);
    if (fullScreenBtn)
        fullScreenBtn->onClick().AddListener(this, &OpenPackAnimationSM::HandleFullScreenClicked);
}

void OpenPackAnimationSM::OnDestroy() {
    // Awake sets the flag right after subscribing, so the handler is removed only if it was added.
    if (m_Listening) {
        Tessarine::Events::GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackStart, this,
                                                               &OpenPackAnimationSM::Unpack);
    }
    if (skipBtn) skipBtn->onClick().RemoveListener(this, &OpenPackAnimationSM::HandleSkipClicked);
    if (fullScreenBtn) {
        fullScreenBtn->onClick().RemoveListener(this, &OpenPackAnimationSM::HandleFullScreenClicked);
    }
}

void OpenPackAnimationSM::Unpack(const Tessarine::Events::Payload& parameters) {
    subPackInfos->clear();
    // Per request, so an earlier request's packs cannot hold an offer of this one in the drop.
    firstNormalPackIndex = -1;
    if (const CardList* cards = ListAt<CardList>(parameters, 0)) {
        HandleGachaCardList(*cards, CardPlace::NonPack);
    }
    if (const PackList* packs = ListAt<PackList>(parameters, 1); packs != nullptr && !packs->empty()) {
        // The packs are appended next, so the list's size at this point is the index where they
        // begin: 1 when loose cards made a sub-pack, 0 when there were none.
        firstNormalPackIndex = static_cast<int32_t>(subPackInfos->size());
        HandleGachaPackList(*packs, CardPlace::NormalPack);
    }
    if (const OfferList* offers = ListAt<OfferList>(parameters, 2)) {
        HandleOfferGachaPackList(*offers, CardPlace::OfferPack);
    }
    // Must be reset before the machine starts: the first StartOpenSubPack steps from -1 to 0.
    currentPackIndex = -1;
    if (subPackInfos->empty()) {
        // Nothing to show: answer at once instead of holding an empty screen over the menu.
        StopStateMachine();
        return;
    }
    if (unpackGameObject) unpackGameObject->SetActive(true);
    StartStateMachine();
}

void OpenPackAnimationSM::HandleGachaCardList(const CardList& cards, CardPlace cardPlace,
                                              engine::Ref<GachaPack> gachaPack) {
    // Leaving here also skips the bonus group, so a pack that yields no cards gets no sub-pack at
    // all.
    if (cards.empty()) return;
    // Rewards are granted before anything is shown, so skipping or restarting the animation later
    // takes nothing away from the player.
    for (const engine::Ref<GachaCard>& card : cards) {
        // A missing card is reported by the grouping below.
        if (GachaCard* live = card.get()) live->GrantReward();
    }
    Groups groups = GachaSystemExtension::GroupDuplicate(cards, OwnerName(gachaPack.get()));
    // The bonus group goes in after the grouping, so it is the last one of its pack and counts as
    // one more to show: three groups become four. It stays without cards, and loose cards and
    // offers do not get one.
    if (cardPlace == CardPlace::NormalPack && hasBonusCard) {
        DuplicateGachaCardsGroup& bonus = groups.emplace_back();
        bonus.isBonusCard = true;
    }
    // The pack is moved away only here, after OwnerName has read its name.
    AddSubPack(std::move(groups), cardPlace, std::move(gachaPack), AdsLocation::None);
}

void OpenPackAnimationSM::HandleGachaPackList(const PackList& packs, CardPlace cardPlace) {
    // Cards are generated once per list entry, so a pack listed twice is asked twice and its two
    // results stay separate sub-packs.
    for (const engine::Ref<GachaPack>& pack : packs) {
        GachaPack* live = pack.get();
        if (live == nullptr) {
            engine::Log::Error("A missing pack of the opening request is skipped");
            continue;
        }
        // A pack kind that gives no list gives no cards.
        HandleGachaCardList(live->GenerateCards().value_or(CardList{}), cardPlace, pack);
    }
}

void OpenPackAnimationSM::HandleOfferGachaPackList(const OfferList& offers, CardPlace cardPlace) {
    for (const OfferGachaPack& offer : offers) {
        GachaPack* live = offer.gachaPack.get();
        if (live == nullptr) {
            engine::Log::Error("A missing offered pack of the opening request is skipped");
            continue;
        }
        // Grouped but not granted: GrantRewardOfferPack does that later from these stored groups,
        // so the player receives exactly the cards generated here. There is no test for an empty
        // result, so an offer without cards still takes its place in the list, with no groups.
        Groups groups =
            GachaSystemExtension::GroupDuplicate(live->GenerateCards().value_or(CardList{}), OwnerName(live));
        AddSubPack(std::move(groups), cardPlace, offer.gachaPack, offer.offerRVAdsLocation);
    }
}

void OpenPackAnimationSM::AddSubPack(Groups groups, CardPlace cardPlace, engine::Ref<GachaPack> pack,
                                     AdsLocation location) {
    // Shared ownership lets a holder of CurrentSubPackInfoShared keep a sub-pack after the list
    // has been cleared.
    auto info = std::make_shared<SubPackInfo>();
    info->duplicateGachaCardsGroups = std::move(groups);
    info->cardPlace = cardPlace;
    info->gachaPack = std::move(pack);
    info->offerRVAdsLocation = location;
    subPackInfos->push_back(std::move(info));
}

// Works on whatever sub-pack is current and does not check its cardPlace or remember that it ran.
// Call it once per offer and only while that offer is current, since the cards of the other
// sub-packs were granted in HandleGachaCardList. Without a current sub-pack the loop has nothing
// to visit.
void OpenPackAnimationSM::GrantRewardOfferPack() {
    for (const DuplicateGachaCardsGroup& group : CurrentGroupedCards()) {
        for (const engine::Ref<GachaCard>& card : group.cards) {
            if (GachaCard* live = card.get()) {
                live->GrantReward();
            } else {
                engine::Log::Error("A missing card of an offered pack is not granted");
            }
        }
    }
}

void OpenPackAnimationSM::UpdateRemainCardText() {
    if (remainingCardAmountText) remainingCardAmountText->text(std::to_string(remainingItemAmount));
}

// Changes to the count go through this setter so that the label on the screen follows.
void OpenPackAnimationSM::RemainingItemAmount(int32_t value) {
    remainingItemAmount = value;
    UpdateRemainCardText();
}

void OpenPackAnimationSM::StartOpenSubPack() {
    if (IsLastSubPack()) {
        engine::Log::Error("There are no more pack to open");
        return;
    }
    if (packNameTxt) packNameTxt->sceneObject().SetActive(false);
    if (freeTxt) freeTxt->sceneObject().SetActive(false);
    // Both references are emptied along with the old model, so PackInstance builds a new one even
    // when the next pack uses the same template.
    if (packInstance) engine::DestroyImmediate(packInstance->sceneObject());
    packInstance = {};
    currentPackPrefabParent = {};
    ++currentPackIndex;
    // Has to follow the index step, because CurrentGroupedCards reads the new index. It counts
    // groups, not cards: three equal cards and one different card in two groups give 2.
    RemainingItemAmount(static_cast<int32_t>(CurrentGroupedCards().size()));
}

void OpenPackAnimationSM::StopStateMachine() {
    // Unpack also comes here with an empty list, so the base's stop has to cope with a machine
    // that this request never started.
    EditableStateMachineController::StopStateMachine();
    Tessarine::Events::GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone, {engine::Boxed(subPackInfos)});
    if (unpackGameObject) unpackGameObject->SetActive(false);
}

SubPackInfo* OpenPackAnimationSM::CurrentSubPackInfo() const {
    if (currentPackIndex < 0 || currentPackIndex >= static_cast<int32_t>(subPackInfos->size()))
        return nullptr;
    return (*subPackInfos)[static_cast<size_t>(currentPackIndex)].get();
}

std::shared_ptr<SubPackInfo> OpenPackAnimationSM::CurrentSubPackInfoShared() const {
    // The null result doubles as the range check for the index used below.
    if (CurrentSubPackInfo() == nullptr) return nullptr;
    return (*subPackInfos)[static_cast<size_t>(currentPackIndex)];
}

// The reference points into the sub-pack itself, so it must not be kept across the next Unpack,
// which clears the list.
const OpenPackAnimationSM::Groups& OpenPackAnimationSM::CurrentGroupedCards() const {
    const SubPackInfo* info = CurrentSubPackInfo();
    return info != nullptr ? info->duplicateGachaCardsGroups : k_NoGroups;
}

int32_t OpenPackAnimationSM::CurrentShowingCardIndex() const {
    // With four groups, 4 remaining gives index 0 and 1 remaining gives index 3. With 0 remaining
    // the index is 4, one past the end, and CurrentGroupedCard answers with null.
    return static_cast<int32_t>(CurrentGroupedCards().size()) - remainingItemAmount;
}

const DuplicateGachaCardsGroup* OpenPackAnimationSM::CurrentGroupedCard() const {
    const Groups& groups = CurrentGroupedCards();
    const int32_t index = CurrentShowingCardIndex();
    return index >= 0 && index < static_cast<int32_t>(groups.size()) ? &groups[static_cast<size_t>(index)]
                                                                     : nullptr;
}

GachaPack* OpenPackAnimationSM::CurrentGachaPack() const {
    const SubPackInfo* info = CurrentSubPackInfo();
    return info != nullptr ? info->gachaPack.get() : nullptr;
}

AbstractPack* OpenPackAnimationSM::CurrentPackPrefab() const {
    const GachaPack* pack = CurrentGachaPack();
    return pack != nullptr ? pack->PackPrefab().get() : nullptr;
}

AbstractPack* OpenPackAnimationSM::PackInstance() {
    AbstractPack* prefab = CurrentPackPrefab();
    if (prefab == nullptr) return nullptr;
    // Remembering the template beside the instance lets repeated calls return the same model
    // instead of making another.
    if (packInstance && currentPackPrefabParent.get() == prefab) return packInstance.get();
    AbstractPack& instance = engine::Instantiate(*prefab, m_3dObjectContainer.get());
    currentPackPrefabParent = engine::Ref<AbstractPack>(prefab);
    packInstance = engine::Ref<AbstractPack>(&instance);
    return &instance;
}

bool OpenPackAnimationSM::IsLastSubPack() const {
    // With two sub-packs this holds from index 1 on. For an empty list it holds too, as -1 >= -1,
    // so StartOpenSubPack never steps past the end. The size is cast before the subtraction
    // because an unsigned 0 - 1 would wrap to a huge number.
    return currentPackIndex >= static_cast<int32_t>(subPackInfos->size()) - 1;
}

bool OpenPackAnimationSM::HasOfferSubPack() const {
    // Entries need no null test, since AddSubPack is the one place that adds them and it always
    // makes a new object.
    for (const std::shared_ptr<SubPackInfo>& info : *subPackInfos) {
        if (info->cardPlace == CardPlace::OfferPack) return true;
    }
    return false;
}

// Registers the bonus flag and the references to scene objects. The sub-pack list, the cursor and
// the pack model are left out because each opening builds them anew.
void OpenPackAnimationSM::Reflect(engine::TypeBuilder<OpenPackAnimationSM>& t) {
    t.Base<EditableStateMachine::EditableStateMachineController>();
    t.Field("hasBonusCard", &OpenPackAnimationSM::hasBonusCard).Private();
    t.Field("m_Cam", &OpenPackAnimationSM::m_Cam).Private();
    t.Field("m_Light", &OpenPackAnimationSM::m_Light).Private();
    t.Field("unpackGameObject", &OpenPackAnimationSM::unpackGameObject).Private();
    t.Field("fullScreenBtn", &OpenPackAnimationSM::fullScreenBtn).Private();
    t.Field("skipBtn", &OpenPackAnimationSM::skipBtn).Private();
    t.Field("tapCTA", &OpenPackAnimationSM::tapCTA).Private();
    t.Field("tapToOpenCTA", &OpenPackAnimationSM::tapToOpenCTA).Private();
    t.Field("packNameTxt", &OpenPackAnimationSM::packNameTxt).Private();
    t.Field("freeTxt", &OpenPackAnimationSM::freeTxt).Private();
    t.Field("m_3dObjectContainer", &OpenPackAnimationSM::m_3dObjectContainer).Private();
    t.Field("nonInteractiveCanvas", &OpenPackAnimationSM::nonInteractiveCanvas).Private();
    t.Field("interactiveCanvas", &OpenPackAnimationSM::interactiveCanvas).Private();
    t.Field("fxCanvas", &OpenPackAnimationSM::fxCanvas).Private();
    t.Field("unpackUICanvasGroup", &OpenPackAnimationSM::unpackUICanvasGroup).Private();
    t.Field("remainingCardAmountText", &OpenPackAnimationSM::remainingCardAmountText).Private();
    t.Field("unpackFTUE_CTA", &OpenPackAnimationSM::unpackFTUE_CTA).Private();
    t.Field("darkenImage", &OpenPackAnimationSM::darkenImage).Private();
    t.Field("lightImage", &OpenPackAnimationSM::lightImage).Private();
    t.Field("titleNewCard", &OpenPackAnimationSM::titleNewCard).Private();
    t.Field("newCardUnlockedTxt", &OpenPackAnimationSM::newCardUnlockedTxt).Private();
}

void OpenPackAnimationSM::MouseClickEvent::Enable() {
    Event::Enable();
    // A second Enable in a row finds m_Subscribed set and does not add the handler twice. Keeping
    // the controller that was subscribed to lets Disable remove the handler from that same one,
    // even if the public controller field has been changed in between.
    if (controller && !m_Subscribed) {
        controller->OnMouseClicked.Add(this, &MouseClickEvent::OnClicked);
        m_Subscribed = controller;
    }
}

void OpenPackAnimationSM::MouseClickEvent::Disable() {
    Event::Disable();
    if (m_Subscribed) m_Subscribed->OnMouseClicked.Remove(this, &MouseClickEvent::OnClicked);
    // Emptied so that the next Enable subscribes again.
    m_Subscribed = {};
}

void OpenPackAnimationSM::MouseClickEvent::HandleMouseClicked() {
    // Tested again at the click itself, so one that still arrives after disabling triggers
    // nothing.
    if (!controller || !Enabled()) return;
    Trigger();
    if (callback) callback();
}

void OpenPackAnimationSM::SkipEvent::Enable() {
    Event::Enable();
    // Guards against double subscription in the same way as MouseClickEvent, with its own
    // remembered controller, so the two events can be enabled and disabled independently.
    if (controller && !m_Subscribed) {
        controller->OnSkipButtonClicked.Add(this, &SkipEvent::OnClicked);
        m_Subscribed = controller;
    }
}

void OpenPackAnimationSM::SkipEvent::Disable() {
    Event::Disable();
    if (m_Subscribed) m_Subscribed->OnSkipButtonClicked.Remove(this, &SkipEvent::OnClicked);
    m_Subscribed = {};
}

void OpenPackAnimationSM::SkipEvent::HandleSkipButtonClicked() {
    if (!controller || !Enabled()) return;
    Trigger();
    if (callback) callback();
}

// AddSubPack carries both values into the sub-pack, which keeps the ad location next to the pack
// it belongs to.
void OfferGachaPack::Reflect(engine::TypeBuilder<OfferGachaPack>& t) {
    t.Field("gachaPack", &OfferGachaPack::gachaPack);
    t.Field("offerRVAdsLocation", &OfferGachaPack::offerRVAdsLocation);
}

} // namespace Corvane::UnpackAnimation
