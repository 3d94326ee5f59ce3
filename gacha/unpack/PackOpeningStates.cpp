/*
 * Drives the steps of opening a gacha pack on screen, from the pack's drop through the offer, the
 * card flights and the card display to the summary grid. A state's SetupState takes the shared
 * controller from the payload, creates any views it needs and hands references on to its
 * transitions. StateEnable then reads the current pack or card from the controller and starts
 * tweens, effects and sounds, and StateDisable settles the scene for whatever follows. The states
 * share the controller's camera, canvas groups, texts and pack, so they often kill running tweens
 * before setting new values. SetupState has to run before StateEnable, which returns early without
 * its references.
 */
#include "gacha/unpack/PackOpeningStates.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/ExtensionMethods.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/EnumKey.h"
#include "engine/object/Destroy.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweenShortcuts.h"
#include "gacha/AbstractPack.h"
#include "gacha/GachaCard.h"
#include "gacha/GachaCard_GachaItem.h"
#include "gacha/GachaItemSO.h"
#include "gacha/GachaPack.h"
#include "gacha/UnpackEventCode.h"
#include "gacha/unpack/CardController.h"
#include "gacha/unpack/OfferNewBagUI.h"
#include "gacha/unpack/OpenPackAnimationSM.h"
#include "gacha/unpack/PackModelViews.h"
#include "gacha/unpack/SummaryUI.h"
#include "items/ItemManagementEventCode.h"
#include "items/ItemSOExtensions.h"
#include "items/NameItemModule.h"
#include "items/NewItemModule.h"
#include "services/audio/SoundManager.h"

#include <cmath>

namespace Corvane::UnpackAnimation {

using GachaSystem::Core::DuplicateGachaCardsGroup;
using GachaSystem::Core::GachaCard_GachaItem;
using Tessarine::Events::GameEventHandler;
using Tessarine::Events::Payload;

namespace {

const engine::Color k_White(1.0f, 1.0f, 1.0f, 1.0f);

// Boxes an engine::Ref and not a raw pointer, because TakeController unboxes exactly that type. A
// null controller is boxed as an empty reference, which TakeController treats the same as no
// controller.
engine::Boxed Box(OpenPackAnimationSM* controller) {
    return engine::Boxed(engine::Ref<OpenPackAnimationSM>(controller));
}

// Reads the whole colour and writes it back with a new alpha, so the tint set on the graphic
// survives.
void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.color();
    color.a = alpha;
    graphic.color(color);
}

void SetActive(engine::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

// Switches the scene object that owns the component, so everything else on that object goes on or
// off with it. An empty reference is ignored.
template <class T> void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->sceneObject().SetActive(active);
}

engine::SceneObject* ModelObject(AbstractPack& pack) {
    return pack.packGameObject();
}

// Copies the position alone; the model keeps its rotation and scale. Without a model or a point
// nothing moves, so a pack may leave a point unset.
void PlaceModel(AbstractPack& pack, const engine::Ref<engine::Transform>& point) {
    engine::Transform* model = pack.packTransform().get();
    if (model != nullptr && point) model->position(point->position());
}

// Takes the rotation of the pose and leaves the camera where it stands. A pack without that pose
// keeps the current view.
void TurnCamera(engine::Camera& camera, const engine::Ref<engine::Transform>& pose) {
    if (pose) camera.transform().rotation(pose->rotation());
}

// Accepts a null pack so that callers can pass PackInstance() straight in and test one pointer at
// the end.
engine::Animator* AnimatorOf(AbstractPack* pack) {
    return pack != nullptr ? pack->PackAnimator().get() : nullptr;
}

// The name a newly unlocked item is remembered by: its name module's display name.
std::string ItemName(const ItemSO& item) {
    // NewItemWatch uses this text as its key both when it stores and when it looks up, so two
    // items with the same display name count as one there. The title of a new card shows the same
    // text.
    std::shared_ptr<NameItemModule> module = item.GetModule<NameItemModule>();
    return module ? module->displayName() : std::string();
}

const GachaCard_GachaItem* ItemCard(const DuplicateGachaCardsGroup& group) {
    // Gives null for a group without a representative card as well as for a card that is not an
    // item, so one null check covers both cases.
    return dynamic_cast<const GachaCard_GachaItem*>(group.representativeCard.get());
}

void StopAndHide(engine::ParticleSystem* fx) {
    if (fx == nullptr) return;
    fx->Stop();
    fx->sceneObject().SetActive(false);
}

void ShowAndPlay(engine::ParticleSystem* fx) {
    if (fx == nullptr) return;
    // The object is switched on first so that Play acts on an active effect; StopAndHide and
    // MakeCardFX both leave it inactive.
    fx->sceneObject().SetActive(true);
    fx->Play();
}

// The darkening behind a new card goes away at once.
void ClearDarken(OpenPackAnimationSM& controller) {
    if (engine::Image* darken = controller.DarkenImage()) {
        // The fade has to be killed before the alpha is set. A fade still running, or still
        // waiting out its delay, would otherwise darken the screen again after the state has
        // ended.
        engine::DOKill(*darken);
        SetAlpha(*darken, 0.0f);
    }
}

engine::RectTransform* RectOf(const engine::Ref<engine::ParticleSystem>& fx) {
    // The cast gives null when the effect's transform is not a RectTransform. The card states then
    // treat the effect as missing and skip the flight.
    return fx ? dynamic_cast<engine::RectTransform*>(&fx->transform()) : nullptr;
}

// The effect that carries a moving card: an inactive copy of the template under the effect canvas.
engine::Ref<engine::ParticleSystem> MakeCardFX(const engine::Ref<engine::ParticleSystem>& prefab,
                                               OpenPackAnimationSM& controller) {
    // An unset template gives an empty reference and not an error, which lets ShowingCardStateSO
    // keep its effect list aligned with its list of templates.
    if (!prefab) return {};
    engine::ParticleSystem& fx = engine::Instantiate(*prefab, controller.FXCanvas());
    fx.sceneObject().SetActive(false);
    return engine::Ref<engine::ParticleSystem>(&fx);
}

} // namespace

// --- shared ---------------------------------------------------------------------------------------

bool PackOpeningStateSO::TakeController(const Payload* parameters) {
    // The controller is expected as the first element of the payload. A payload that lacks it does
    // not clear an earlier one: m_Controller keeps its value.
    if (parameters != nullptr && !parameters->empty()) {
        std::optional<engine::Ref<OpenPackAnimationSM>> value =
            parameters->front().TryGet<engine::Ref<OpenPackAnimationSM>>();
        if (value && *value) m_Controller = *value;
    }
    // Reports whether a controller is known at all, not whether this payload brought one, so a
    // repeated setup without a payload still succeeds after a good first one.
    return static_cast<bool>(m_Controller);
}

void PackOpeningStateSO::SetupTransitions(const Payload& parameters) {
    // The transitions all receive a pointer to the same payload, which the callers here build as a
    // temporary. It is gone once this call returns, so a transition has to copy what it needs
    // inside SetupTransition.
    for (const engine::Ref<EditableStateMachine::TransitionSO>& transition : transitions()) {
        if (transition) transition->SetupTransition(&parameters);
    }
}

// Splits the display name at " - " and shows the first two parts in separate labels. "Gold - Free"
// gives "Gold" for the pack name and "Free" for the second label; plain "Gold" has a single part,
// so the second label is hidden. Parts after the second are not shown.
void PackOpeningStateSO::ShowPackNames(OpenPackAnimationSM& controller) {
    const GachaSystem::Core::GachaPack* pack = controller.CurrentGachaPack();
    const std::string displayName = pack != nullptr ? pack->GetDisplayName() : std::string();
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t found = displayName.find(" - ", start);
        // The last part runs to the end of the text, since find then returns npos. The part is
        // stored before the loop is left, so a name without a separator still yields itself.
        parts.push_back(
            displayName.substr(start, found == std::string::npos ? std::string::npos : found - start));
        if (found == std::string::npos) break;
        // Three is the length of " - ", so the next search starts right after the separator.
        start = found + 3;
    }
    if (engine::RichText* name = controller.PackNameTxt()) {
        name->text(!parts.empty() ? parts[0] : "Pack Name");
        name->sceneObject().SetActive(!parts.empty());
    }
    if (engine::RichText* free = controller.FreeTxt()) {
        free->text(parts.size() >= 2 ? parts[1] : "Free");
        free->sceneObject().SetActive(parts.size() >= 2);
    }
}

void PackOpeningStateSO::PlaySound(GeneralSFX sound) {
    // Without a sound manager the sound is dropped and the animation goes on.
    if (auto* manager = Corvane::Template::SoundManager::Instance())
        manager->PlaySFX(engine::EnumKey(sound), 1.0f);
}

void PackOpeningStateSO::HideText(engine::RichText* text) {
    if (text == nullptr) return;
    text->sceneObject().SetActive(false);
    // A fade-in that is still running would raise the alpha again, so it is killed before the
    // colour is reset. The prompt's next DOFade can then start from transparent.
    engine::DOKill(*text);
    text->color(ExtensionMethods::ToTransparent(k_White));
}

void PackOpeningStateSO::Reflect(engine::TypeBuilder<PackOpeningStateSO>& t) {
    t.Base<EditableStateMachine::StateSO>();
}

// --- Preparing, End -------------------------------------------------------------------------------

void PreparingStateSO::SetupState(const Payload* parameters) {
    TakeController(parameters);
    // The transitions are set up even when no controller was found; they then get an empty
    // reference at index 0.
    SetupTransitions({Box(controller())});
}

void PreparingStateSO::StateEnable() {
    if (OpenPackAnimationSM* owner = controller()) owner->StartOpenSubPack();
}

void PreparingStateSO::Reflect(engine::TypeBuilder<PreparingStateSO>& t) {
    t.Base<PackOpeningStateSO>();
}

// Takes the controller for StateEnable but passes nothing on, unlike the other states' setup.
void EndStateSO::SetupState(const Payload* parameters) {
    TakeController(parameters);
}

void EndStateSO::StateEnable() {
    if (OpenPackAnimationSM* owner = controller()) owner->StopStateMachine();
}

void EndStateSO::Reflect(engine::TypeBuilder<EndStateSO>& t) {
    t.Base<PackOpeningStateSO>();
}

// --- DropBag --------------------------------------------------------------------------------------

void DropBagStateSO::SetupState(const Payload* parameters) {
    if (TakeController(parameters)) {
        camera = engine::Ref<engine::Camera>(controller()->Camera());
        unpackCanvasGroup = engine::Ref<engine::CanvasGroup>(controller()->UnpackUICanvasGroup());
    }
    // Index 0 is the controller and index 1 the drop time, so a transition can wait as long as the
    // tweens in StateEnable run. Keep this order: the transitions read the payload by position.
    SetupTransitions({Box(controller()), engine::Boxed(dropDuration)});
}

bool DropBagStateSO::HasSetup() const {
    return controller() != nullptr && bagInstance && camera;
}

void DropBagStateSO::StateEnable() {
    // The pack is read anew on each entry and not in SetupState, because the controller's current
    // pack may differ from one opening to the next.
    bagInstance = engine::Ref<AbstractPack>(controller() != nullptr ? controller()->PackInstance() : nullptr);
    if (!HasSetup()) return;
    AbstractPack& bag = *bagInstance;
    // The unpack UI stays invisible during the drop; WaitForOpenStateSO sets its alpha back to 1.
    if (unpackCanvasGroup) unpackCanvasGroup->alpha(0.0f);
    SetActive(ModelObject(bag), true);
    // Pack and camera are put at their start poses before the tweens are built, so both movements
    // begin there and not wherever an earlier opening left them.
    PlaceModel(bag, bag.StartDropPoint());
    TurnCamera(*camera, bag.StartCamDropRot());
    // A sequence left from an earlier entry would move the same two transforms, so it is killed
    // before a new one is made.
    if (sequence) sequence->Kill();
    sequence = engine::Tweens::Sequence();
    if (bag.PackCenterCamRot()) {
        auto turn =
            engine::DORotateQuaternion(camera->transform(), bag.PackCenterCamRot()->rotation(), dropDuration);
        turn->SetEase(engine::CurveEase(camFollowingCurve));
        // Join runs the camera turn beside the fall. Both last dropDuration but follow their own
        // curve, so the camera can lag behind or lead the pack and still arrive with it.
        sequence->Join(turn);
    }
    if (bag.packTransform() && bag.EndDropPoint()) {
        auto fall = engine::DOMove(*bag.packTransform(), bag.EndDropPoint()->position(), dropDuration);
        fall->SetEase(engine::CurveEase(bagDroppingCurve));
        sequence->Join(fall);
    }
    // The callback holds its own reference to this pack, since bagInstance may point to another
    // one by the time the drop ends. It is checked again before use.
    engine::Ref<AbstractPack> landed = bagInstance;
    sequence->OnComplete([landed] {
        if (!landed) return;
        if (auto* fx = dynamic_cast<BagDropOnGroundFX*>(landed->PackDropOnGroundFX().get())) fx->PlayAnim();
        if (engine::Animator* animator = landed->PackAnimator().get()) animator->SetTrigger("DropBox");
    });
}

// Sets the camera and the pack to the same end poses that the drop's tweens aim for.
void DropBagStateSO::StateDisable() {
    if (!HasSetup()) return;
    TurnCamera(*camera, bagInstance->PackCenterCamRot());
    PlaceModel(*bagInstance, bagInstance->EndDropPoint());
}

void DropBagStateSO::Reflect(engine::TypeBuilder<DropBagStateSO>& t) {
    // Only the drop time and the two curves are registered. The pack, camera, canvas group and
    // sequence are runtime state that SetupState and StateEnable fill in.
    t.Base<PackOpeningStateSO>();
    t.Field("dropDuration", &DropBagStateSO::dropDuration);
    t.Field("bagDroppingCurve", &DropBagStateSO::bagDroppingCurve);
    t.Field("camFollowingCurve", &DropBagStateSO::camFollowingCurve);
}

// --- WaitForOpen ----------------------------------------------------------------------------------

void WaitForOpenStateSO::SetupState(const Payload* parameters) {
    if (TakeController(parameters)) {
        tapToOpenCTAText = engine::Ref<engine::RichText>(controller()->TapToOpenCTA());
        camera = engine::Ref<engine::Camera>(controller()->Camera());
        unpackCanvasGroup = engine::Ref<engine::CanvasGroup>(controller()->UnpackUICanvasGroup());
    }
    SetupTransitions({Box(controller())});
}

bool WaitForOpenStateSO::HasSetup() const {
    // The controller is not tested here, but bagInstance comes from it in StateEnable, so a set
    // pack implies a controller. The other methods rely on this when they call controller()
    // unchecked.
    return tapToOpenCTAText && bagInstance && camera && unpackCanvasGroup;
}

// Restores the whole resting view itself: pack at its landing point, camera on the pack, UI
// visible. It therefore does not depend on the drop having been played first.
void WaitForOpenStateSO::StateEnable() {
    bagInstance = engine::Ref<AbstractPack>(controller() != nullptr ? controller()->PackInstance() : nullptr);
    if (!HasSetup()) return;
    AbstractPack& bag = *bagInstance;
    SetActive(ModelObject(bag), true);
    PlaceModel(bag, bag.EndDropPoint());
    TurnCamera(*camera, bag.PackCenterCamRot());
    // Both values are reset on entry because the state object is reused. StateDisable leaves
    // isCTAShowed true, and without the reset the prompt would not come back.
    elapsedTime = 0.0f;
    isCTAShowed = false;
    unpackCanvasGroup->alpha(1.0f);
    ShowPackNames(*controller());
    if (engine::Button* skip = controller()->SkipBtn()) skip->sceneObject().SetActive(isAbleToSkip);
    // The prompt is active from the start but transparent; StateUpdate fades it in after the
    // delay.
    tapToOpenCTAText->sceneObject().SetActive(true);
    engine::DOKill(*tapToOpenCTAText);
    tapToOpenCTAText->color(ExtensionMethods::ToTransparent(k_White));
}

void WaitForOpenStateSO::StateUpdate() {
    if (!HasSetup() || isCTAShowed) return;
    // The time is compared before this frame's delta is added. With a delay of 1 second and frames
    // of 0.25 seconds, the sum reaches 1.0 at the end of the fourth update and the prompt starts
    // to fade in on the fifth.
    if (elapsedTime >= delayToShowTapCTA) {
        isCTAShowed = true;
        tapToOpenCTAText->sceneObject().SetActive(true);
        engine::DOFade(*tapToOpenCTAText, 1.0f, 0.3f);
    }
    elapsedTime += engine::Time::deltaTime();
}

void WaitForOpenStateSO::StateDisable() {
    if (!HasSetup()) return;
    // Stops any turn still running on the camera so that it does not compete with the new one. The
    // turn started here goes on after the state has been left and carries the view over into the
    // next one.
    engine::DOKill(camera->transform());
    if (bagInstance->EndCamDropRot()) {
        engine::DORotateQuaternion(camera->transform(), bagInstance->EndCamDropRot()->rotation(),
                                   camRotateToEndRotDuration);
    }
    PlaceModel(*bagInstance, bagInstance->EndDropPoint());
    SetActive(controller()->PackNameTxt() != nullptr ? &controller()->PackNameTxt()->sceneObject() : nullptr,
              false);
    SetActive(controller()->FreeTxt() != nullptr ? &controller()->FreeTxt()->sceneObject() : nullptr, false);
    if (engine::Button* skip = controller()->SkipBtn()) skip->sceneObject().SetActive(false);
    HideText(tapToOpenCTAText.get());
    // Marks the prompt as done, so a late StateUpdate returns at once and does not fade it in
    // again.
    isCTAShowed = true;
}

void WaitForOpenStateSO::Reflect(engine::TypeBuilder<WaitForOpenStateSO>& t) {
    t.Base<PackOpeningStateSO>();
    t.Field("isAbleToSkip", &WaitForOpenStateSO::isAbleToSkip);
    t.Field("delayToShowTapCTA", &WaitForOpenStateSO::delayToShowTapCTA);
    t.Field("camRotateToEndRotDuration", &WaitForOpenStateSO::camRotateToEndRotDuration);
}

// --- OfferBag -------------------------------------------------------------------------------------

void OfferBagStateSO::SetupState(const Payload* parameters) {
    if (TakeController(parameters)) {
        // The panel is created on the first setup and reused afterwards. It is hidden at once, so
        // it stays out of sight until StateEnable calls Show.
        if (offerNewBagUIPrefab && !offerNewBagUIInstance) {
            OfferNewBagUI& panel =
                engine::Instantiate(*offerNewBagUIPrefab, controller()->InteractiveCanvas());
            panel.HideImmediately();
            offerNewBagUIInstance = engine::Ref<OfferNewBagUI>(&panel);
        }
        camera = engine::Ref<engine::Camera>(controller()->Camera());
    }
    // The panel comes first and the controller second here, while the other states put the
    // controller at index 0. A transition used with this state has to read the payload in this
    // order.
    SetupTransitions({engine::Boxed(offerNewBagUIInstance), Box(controller())});
}

bool OfferBagStateSO::HasSetup() const {
    return bagInstance && camera;
}

void OfferBagStateSO::StateEnable() {
    bagInstance = engine::Ref<AbstractPack>(controller() != nullptr ? controller()->PackInstance() : nullptr);
    // The panel is tested apart from HasSetup, because StateDisable can still restore the camera
    // and the pack without one.
    if (!HasSetup() || !offerNewBagUIInstance) return;
    OfferNewBagUI& panel = *offerNewBagUIInstance;
    panel.sceneObject().SetActive(true);
    const SubPackInfo* info = controller()->CurrentSubPackInfo();
    if (Monetization::RVButtonBehavior* rv = panel.rvButton(); rv != nullptr && info != nullptr) {
        // The ad placement belongs to the current sub-pack, so it is set on every entry that has a
        // button and sub-pack info.
        rv->Location(info->offerRVAdsLocation);
    }
    // The flag keeps a second entry from adding the handler again, which would grant the reward
    // twice for one watched ad.
    if (!m_Subscribed) {
        panel.OnRVWatched.Add(this, &OfferBagStateSO::OnRVWatched);
        m_Subscribed = true;
    }
    panel.Show();
    ShowPackNames(*controller());
    SetActive(ModelObject(*bagInstance), true);
    PlaceModel(*bagInstance, bagInstance->EndDropPoint());
    TurnCamera(*camera, bagInstance->PackCenterCamRot());
}

// Unsubscribes before it grants the reward, so one subscription pays out once. Clearing the flag
// lets the next StateEnable subscribe again.
void OfferBagStateSO::OnRVWatched() {
    if (offerNewBagUIInstance && m_Subscribed)
        offerNewBagUIInstance->OnRVWatched.Remove(this, &OfferBagStateSO::OnRVWatched);
    m_Subscribed = false;
    if (OpenPackAnimationSM* owner = controller()) owner->GrantRewardOfferPack();
}

void OfferBagStateSO::StateDisable() {
    if (offerNewBagUIInstance) offerNewBagUIInstance->HideImmediately();
    if (!HasSetup()) return;
    if (engine::RichText* name = controller()->PackNameTxt()) name->sceneObject().SetActive(false);
    if (engine::RichText* free = controller()->FreeTxt()) free->sceneObject().SetActive(false);
    engine::DOKill(camera->transform());
    if (bagInstance->EndCamDropRot()) {
        engine::DORotateQuaternion(camera->transform(), bagInstance->EndCamDropRot()->rotation(),
                                   camRotateToEndRotDuration);
    }
    PlaceModel(*bagInstance, bagInstance->EndDropPoint());
}

void OfferBagStateSO::Reflect(engine::TypeBuilder<OfferBagStateSO>& t) {
    t.Base<PackOpeningStateSO>();
    t.Field("offerNewBagUIPrefab", &OfferBagStateSO::offerNewBagUIPrefab);
    t.Field("camRotateToEndRotDuration", &OfferBagStateSO::camRotateToEndRotDuration);
}

// --- new items ------------------------------------------------------------------------------------

void NewItemWatch::Listen() {
    // SetupState may run many times, and this check makes repeated calls harmless: the two
    // handlers are added once, and the destructor removes them once.
    if (m_Listening) return;
    m_Listening = true;
    GameEventHandler::AddActionEvent(ItemManagementEventCode::OnItemUnlocked, this,
                                     &NewItemWatch::OnItemUnlocked);
    GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackDone, this, &NewItemWatch::OnUnpackDone);
}

NewItemWatch::~NewItemWatch() {
    // Handlers are registered with the raw this pointer, so they have to be removed before the
    // object goes away. An event sent later would otherwise call into freed memory.
    if (!m_Listening) return;
    GameEventHandler::RemoveActionEvent(ItemManagementEventCode::OnItemUnlocked, this,
                                        &NewItemWatch::OnItemUnlocked);
    GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackDone, this, &NewItemWatch::OnUnpackDone);
}

void NewItemWatch::OnItemUnlocked(const Payload& parameters) {
    // The unlocked item is expected at index 1. A shorter payload, another type or an empty
    // reference is ignored.
    if (parameters.size() < 2) return;
    std::optional<engine::Ref<ItemSO>> item = parameters[1].TryGet<engine::Ref<ItemSO>>();
    if (!item || !*item) return;
    // try_emplace keeps the first entry for a name, so the same item unlocked twice before it is
    // shown is still remembered once.
    m_Items.try_emplace(ItemName(**item), *item);
}

// Answers whether the group's item was newly unlocked and forgets it in the same step, so the
// first query returns true and a second for the same name returns false. Call it once per card
// shown and keep the result. Bonus cards return false and leave the entry in place.
bool NewItemWatch::TakeNew(const DuplicateGachaCardsGroup& group) {
    const GachaCard_GachaItem* card = ItemCard(group);
    if (card == nullptr || group.isBonusCard) return false;
    engine::Ref<GachaItemSO> item = card->GachaItemSO();
    const std::string name = item ? ItemName(*item) : std::string();
    return m_Items.erase(name) > 0;
}

// --- CardFlyingUp ---------------------------------------------------------------------------------

void CardFlyingUpStateSO::SetupState(const Payload* parameters) {
    // Listening starts before the controller check, so unlocks are recorded even if this setup
    // goes no further. An item has to be unlocked after this point for TakeNew to find it.
    newItemSOUnlocking.Listen();
    if (!TakeController(parameters)) return;
    // The effect is made once and reused for later cards. Its current position becomes the first
    // rest position, which StateEnable then replaces.
    if (!cardFXInstance) cardFXInstance = MakeCardFX(cardFXPrefab, *controller());
    if (engine::RectTransform* rect = cardFXRect()) originalPos = rect->anchoredPosition();
    unpackCanvasGroup = engine::Ref<engine::CanvasGroup>(controller()->UnpackUICanvasGroup());
    SetupTransitions({Box(controller()), engine::Boxed(engine::Ref<engine::RectTransform>(cardFXRect()))});
}

engine::RectTransform* CardFlyingUpStateSO::cardFXRect() const {
    return RectOf(cardFXInstance);
}

void CardFlyingUpStateSO::StateEnable() {
    OpenPackAnimationSM* owner = controller();
    engine::RectTransform* rect = cardFXRect();
    if (owner == nullptr || rect == nullptr) return;
    const DuplicateGachaCardsGroup* group = owner->CurrentGroupedCard();
    // The answer is taken once and kept in isNew, because TakeNew removes the entry and the value
    // is needed several times below.
    const bool isNew = group != nullptr && newItemSOUnlocking.TakeNew(*group);
    const bool firstCard = owner->CurrentShowingCardIndex() == 0;

    AbstractPack* pack = owner->PackInstance();
    if (pack != nullptr) {
        // For a new item the shadow, the mesh and the light are all hidden, so the card appears
        // alone in the middle of the darkened screen. Any other card brings them back, which also
        // undoes the hiding done for a new card before it.
        SetActive(pack->PackShadow().get(), !isNew);
        if (engine::Transform* model = pack->packTransform().get()) {
            if (auto* skin = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
                skin->enabled(!isNew);
        }
        if (pack->LightFX()) pack->LightFX()->sceneObject().SetActive(!isNew);
    }
    if (engine::Animator* animator = AnimatorOf(pack)) {
        // StateDisable leaves this speed at 3, so it is set back to normal before the next opening
        // is triggered.
        animator->SetFloat("OpenSpeed", 1.0f);
        // The first card of a sub-pack triggers its own opening animation; cards after it share
        // the repeated one. The matching delay below lets the flight start in step with whichever
        // is played.
        animator->SetTrigger(firstCard ? "FirstOpen" : "Open");
    }
    if (firstCard) {
        if (pack != nullptr && pack->LightFX()) pack->LightFX()->Play();
        GameEventHandler::Invoke(UnpackEventCode::OnOpenSubPackStart,
                                 {engine::Boxed(owner->CurrentSubPackInfoShared())});
    }
    const float delay = firstCard ? delayToFirstOpenCard : delayToOpenCard;
    // The fade uses the same duration and delay as the flight, so the screen is fully dark just as
    // the card arrives.
    if (engine::Image* darken = owner->DarkenImage(); isNew && darken != nullptr) {
        engine::DOFade(*darken, 1.0f, cardJumpOutDuration)->SetDelay(delay);
    }
    PlaySound(GeneralSFX::UIBoxShaking);

    engine::DOKill(*rect);
    // A new card lands in the centre, others at the height k_CardY. The rect is first put on its
    // target so that originalPos and the transitions can take it from there.
    rect->anchoredPosition(isNew ? engine::Vector2(0.0f, 0.0f) : engine::Vector2(0.0f, k_CardY));
    originalPos = rect->anchoredPosition();
    // The flight's target is where the card now stands.
    SetupTransitions({Box(owner), engine::Boxed(engine::Ref<engine::RectTransform>(rect))});

    if (unpackCanvasGroup) unpackCanvasGroup->alpha(1.0f);
    cardFXInstance->sceneObject().SetActive(true);
    // Moves the rect below its target, and the tween brings it back up. With a target height of
    // 100 and an offset of 500 the flight runs from -400 to 100. This has to follow the assignment
    // of originalPos, or the target itself would shift.
    rect->anchoredPosition(originalPos + engine::Vector2(0.0f, -startYOffset));
    engine::Ref<engine::ParticleSystem> fx = cardFXInstance;
    // OnStart fires after the delay, so the particles and the opening sound begin when the card
    // really leaves the pack and not when the state is entered.
    engine::DOAnchorPos(*rect, originalPos, cardJumpOutDuration)->SetDelay(delay).OnStart([fx] {
        if (fx) fx->Play();
        PlaySound(GeneralSFX::UIOpenBox);
    });
}

void CardFlyingUpStateSO::StateDisable() {
    OpenPackAnimationSM* owner = controller();
    if (owner == nullptr) return;
    // Speeds up what is left of the opening animation when the player moves on early, so the pack
    // catches up instead of being cut off.
    if (engine::Animator* animator = AnimatorOf(owner->PackInstance())) animator->SetFloat("OpenSpeed", 3.0f);
    if (engine::RectTransform* rect = cardFXRect()) {
        // Kills the flight and puts the rect on its target, so leaving midway ends in the same
        // place as a finished flight.
        engine::DOKill(*rect);
        rect->anchoredPosition(originalPos);
    }
    StopAndHide(cardFXInstance.get());
    ClearDarken(*owner);
}

void CardFlyingUpStateSO::Reflect(engine::TypeBuilder<CardFlyingUpStateSO>& t) {
    t.Base<PackOpeningStateSO>();
    t.Field("cardJumpOutDuration", &CardFlyingUpStateSO::cardJumpOutDuration);
    t.Field("startYOffset", &CardFlyingUpStateSO::startYOffset);
    t.Field("cardFXPrefab", &CardFlyingUpStateSO::cardFXPrefab);
    t.Field("delayToFirstOpenCard", &CardFlyingUpStateSO::delayToFirstOpenCard);
    t.Field("delayToOpenCard", &CardFlyingUpStateSO::delayToOpenCard);
}

// --- CardDropDown ---------------------------------------------------------------------------------

void CardDropDownStateSO::SetupState(const Payload* parameters) {
    if (!TakeController(parameters)) return;
    if (!cardFXInstance) cardFXInstance = MakeCardFX(cardFXPrefab, *controller());
    // The rest position is read while the effect stands still. StateDisable puts it back there, so
    // a later setup reads the same value again.
    if (engine::RectTransform* rect = cardFXRect()) originalPos = rect->anchoredPosition();
    unpackCanvasGroup = engine::Ref<engine::CanvasGroup>(controller()->UnpackUICanvasGroup());
    SetupTransitions({Box(controller()), engine::Boxed(engine::Ref<engine::RectTransform>(cardFXRect()))});
}

engine::RectTransform* CardDropDownStateSO::cardFXRect() const {
    return RectOf(cardFXInstance);
}

void CardDropDownStateSO::StateEnable() {
    OpenPackAnimationSM* owner = controller();
    engine::RectTransform* rect = cardFXRect();
    if (owner == nullptr || rect == nullptr) return;
    // Reads the item's own NewItemModule flag and does not ask a NewItemWatch, so nothing is used
    // up here and the answer can be asked for again later. A missing item or module counts as not
    // new.
    bool isNew = false;
    if (const DuplicateGachaCardsGroup* group = owner->CurrentGroupedCard()) {
        if (const GachaCard_GachaItem* card = ItemCard(*group)) {
            engine::Ref<GachaItemSO> item = card->GachaItemSO();
            std::shared_ptr<NewItemModule> module = item ? item->GetModule<NewItemModule>() : nullptr;
            isNew = module && module->isNew();
        }
    }
    if (engine::Image* darken = owner->DarkenImage(); isNew && darken != nullptr) {
        engine::DOFade(*darken, 1.0f, cardJumpOutDuration);
    }
    if (unpackCanvasGroup) unpackCanvasGroup->alpha(1.0f);
    ShowAndPlay(cardFXInstance.get());
    engine::DOKill(*rect);
    // The card starts above its rest position and falls to it, the opposite of
    // CardFlyingUpStateSO. With a rest height of 100 and an offset of 500 it goes from 600 down to
    // 100. There is no delay, since no pack has to open first.
    rect->anchoredPosition(originalPos + engine::Vector2(0.0f, startYOffset));
    engine::DOAnchorPos(*rect, originalPos, cardJumpOutDuration);
}

void CardDropDownStateSO::StateDisable() {
    OpenPackAnimationSM* owner = controller();
    if (owner == nullptr) return;
    if (engine::RectTransform* rect = cardFXRect()) {
        engine::DOKill(*rect);
        rect->anchoredPosition(originalPos);
    }
    StopAndHide(cardFXInstance.get());
    ClearDarken(*owner);
}

void CardDropDownStateSO::Reflect(engine::TypeBuilder<CardDropDownStateSO>& t) {
    t.Base<PackOpeningStateSO>();
    t.Field("cardJumpOutDuration", &CardDropDownStateSO::cardJumpOutDuration);
    t.Field("startYOffset", &CardDropDownStateSO::startYOffset);
    t.Field("cardFXPrefab", &CardDropDownStateSO::cardFXPrefab);
}

// --- ShowingCard ----------------------------------------------------------------------------------

void ShowingCardStateSO::SetupState(const Payload* parameters) {
    newItemSOUnlocking.Listen();
    if (!TakeController(parameters)) return;
    OpenPackAnimationSM& owner = *controller();
    tapCTAText = engine::Ref<engine::RichText>(owner.TapCTA());
    // The view is made once, below the unpack canvas group, so it fades together with that group.
    // It stays inactive until a card is shown.
    if (cardControllerPrefab && !m_CardControllerInstance) {
        engine::CanvasGroup* layer = owner.UnpackUICanvasGroup();
        AbstractCardController& view =
            engine::Instantiate(*cardControllerPrefab, layer != nullptr ? &layer->transform() : nullptr);
        view.sceneObject().SetActive(false);
        m_CardControllerInstance = engine::Ref<AbstractCardController>(&view);
        cardControllerInstanceRect =
            engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&view.transform()));
    }
    // Fills the list once, with one entry per template even if a template is unset. This keeps the
    // positions meaningful: 0 to 2 are the explosions by rarity and 3 is the grow effect.
    if (cardFXList.empty()) {
        for (const engine::Ref<engine::ParticleSystem>& prefab : cardFXPrefabs)
            cardFXList.push_back(MakeCardFX(prefab, owner));
    }
    SetupTransitions(
        {Box(&owner), engine::Boxed(m_CardControllerInstance), engine::Boxed(minShowingCardTime)});
}

// An index past the end gives null, so a state set up with fewer effects plays without the missing
// ones.
engine::ParticleSystem* ShowingCardStateSO::FX(size_t index) const {
    return index < cardFXList.size() ? cardFXList[index].get() : nullptr;
}

void ShowingCardStateSO::ShowGrowFX() {
    if (engine::ParticleSystem* grow = FX(3)) {
        // Stop comes before Play so that the effect starts over if it is already running.
        grow->Stop();
        grow->sceneObject().SetActive(true);
        grow->Play();
    }
}

void ShowingCardStateSO::HideGrowFX() {
    StopAndHide(FX(3));
}

void ShowingCardStateSO::StateEnable() {
    OpenPackAnimationSM* owner = controller();
    const DuplicateGachaCardsGroup* group = owner != nullptr ? owner->CurrentGroupedCard() : nullptr;
    if (group == nullptr) return;
    // The state keeps its own copy of the group, so the card on display does not depend on the
    // controller's list while it is being shown.
    currentCard = *group;
    const bool isNew = newItemSOUnlocking.TakeNew(currentCard);
    if (const GachaCard_GachaItem* card = ItemCard(currentCard)) {
        engine::Ref<GachaItemSO> item = card->GachaItemSO();
        if (engine::RichText* title = owner->TitleNewCardTxt())
            title->text(item ? ItemName(*item) : std::string());
    }
    // Kept for ShowCTA, which runs later and cannot ask again, because TakeNew has already removed
    // the entry.
    m_IsNewGachaCard = isNew;

    const engine::Vector2 place = isNew ? engine::Vector2(0.0f, 0.0f) : engine::Vector2(0.0f, k_CardY);
    // The card view and all its effects get the same place, and the flight states use the same two
    // positions, so the card does not jump between states.
    if (cardControllerInstanceRect) cardControllerInstanceRect->anchoredPosition(place);
    for (const engine::Ref<engine::ParticleSystem>& fx : cardFXList) {
        if (engine::RectTransform* rect = RectOf(fx)) rect->anchoredPosition(place);
    }
    // Clears whatever the previous card left behind. HideTitleNewGachaCard also puts the title
    // texts at alpha 0 and scale 3, the start values for the next reveal.
    HideGrowFX();
    HideTitleNewGachaCard();

    // Counts down by one per entry, that is per group shown, whatever number of duplicates the
    // group holds.
    owner->RemainingItemAmount(owner->RemainingItemAmount() - 1);

    size_t explosion = 0;
    if (const GachaSystem::Core::GachaCard* card = currentCard.representativeCard.get()) {
        const RarityType rarity = ItemSOExtensions::GetRarityType(*card);
        // Legendary picks effect 2, Epic effect 1 and any other rarity effect 0. A group without a
        // representative card also stays at 0.
        explosion = rarity == RarityType::Legendary ? 2 : rarity == RarityType::Epic ? 1 : 0;
    }
    m_CardExplosionFX = engine::Ref<engine::ParticleSystem>(FX(explosion));

    if (AbstractCardController* view = m_CardControllerInstance.get()) {
        // StateDisable leaves this flag true. It is cleared here so that StateUpdate does not take
        // the previous card's end for this one's.
        view->IsAnimationEnded(false);
        view->Setup(currentCard, false);
        view->ToggleTitleVisibility(!isNew);
    }
    // A new card begins with a flash and the grow effect while its view and explosion are held
    // back for ShowCTA. Any other card shows its view and explosion at once.
    if (isNew) {
        if (engine::Image* flash = owner->LightImage()) {
            flash->transform().localScale(engine::Vector3(5.0f, 5.0f, 5.0f));
            SetAlpha(*flash, 1.0f);
            // The flash starts at full alpha and fades over two seconds. StateDisable kills it if
            // the player leaves earlier.
            engine::DOFade(*flash, 0.0f, 2.0f);
            flash->sceneObject().SetActive(true);
        }
        ShowGrowFX();
        if (tapCTAText) {
            tapCTAText->sceneObject().SetActive(false);
            engine::DOKill(*tapCTAText);
        }
    } else {
        ShowAndPlay(m_CardExplosionFX.get());
        SetActive(m_CardControllerInstance, true);
        HideText(tapCTAText.get());
    }
    elapsedTime = 0.0f;
    isCTAShown = false;
    PlaySound(GeneralSFX::UICardFlip);
}

void ShowingCardStateSO::StateUpdate() {
    if (controller() == nullptr) return;
    const AbstractCardController* view = m_CardControllerInstance.get();
    // Two conditions have to hold: the minimum time has passed and the view reports its animation
    // as ended. With a minimum of 1 second and an animation of 1.5 seconds the prompt comes after
    // 1.5; with one of 0.5 seconds it comes after 1. Without a view it is not shown.
    if (!isCTAShown && elapsedTime >= minShowingCardTime && view != nullptr && view->IsAnimationEnded())
        ShowCTA();
    elapsedTime += engine::Time::deltaTime();
}

void ShowingCardStateSO::ShowCTA() {
    // Set first so that StateUpdate calls this once per card.
    isCTAShown = true;
    if (tapCTAText) {
        tapCTAText->sceneObject().SetActive(true);
        engine::DOFade(*tapCTAText, 1.0f, 0.3f);
    }
    // Resets the title texts and ends the grow effect before the card itself appears.
    // ShowTitleNewGachaCard depends on that reset for its start values.
    HideTitleNewGachaCard();
    HideGrowFX();
    SetActive(m_CardControllerInstance, true);
    // For a new card the tap prompt is hidden again, and the explosion and the title sequence held
    // back by StateEnable take its place.
    if (m_IsNewGachaCard) {
        if (tapCTAText) tapCTAText->sceneObject().SetActive(false);
        ShowAndPlay(m_CardExplosionFX.get());
        ShowTitleNewGachaCard();
    }
}

namespace {

// A fading, growing copy of a text laid over it, gone once it has grown.
engine::Ref<engine::SceneObject> GlowingCopy(engine::RichText& text) {
    // The copy is a child of the text it copies, so local position zero lays it exactly over the
    // original and it follows any movement of it.
    engine::SceneObject& copy = engine::Instantiate(text.sceneObject(), &text.transform());
    copy.transform().localPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::Ref<engine::SceneObject> glowing(&copy);
    if (auto* copyText = copy.GetComponent<engine::RichText>()) {
        SetAlpha(*copyText, 0.4f);
        engine::DOFade(*copyText, 0.0f, 0.5f);
    }
    // The fade takes half a second and the growth a full one, so the copy is already invisible
    // when it is destroyed. HideTitleNewGachaCard may have destroyed it earlier, hence the check.
    engine::DOScale(copy.transform(), 3.0f, 1.0f)->OnComplete([glowing] {
        if (glowing) engine::Destroy(*glowing);
    });
    return glowing;
}

} // namespace

// Reveals the title first and the "unlocked" text after it. After a delay of 0.3 seconds the title
// shrinks from scale 3 to 1 and fades in for 0.5. At about 0.8 its glow starts and the second text
// does the same, so that text is complete with its own glow at about 1.3.
void ShowingCardStateSO::ShowTitleNewGachaCard() {
    OpenPackAnimationSM* owner = controller();
    engine::RichText* title = owner != nullptr ? owner->TitleNewCardTxt() : nullptr;
    engine::RichText* unlocked = owner != nullptr ? owner->NewCardUnlockedTxt() : nullptr;
    if (title == nullptr || unlocked == nullptr) return;
    engine::DOKill(*title);
    engine::DOKill(*unlocked);
    engine::DOKill(title->transform());
    engine::DOKill(unlocked->transform());

    auto scale = engine::DOScale(title->transform(), 1.0f, 0.5f);
    scale->SetEase(engine::Ease::InBack);
    auto grow = engine::Tweens::Sequence();
    grow->Append(scale);
    grow->AppendInterval(1.0f);
    // A fresh id per reveal lets HideTitleNewGachaCard stop exactly this sequence. The second
    // sequence gets its own id in the same way.
    titleGachaCardID = engine::Guid::NewGuid().ToString();
    grow->SetDelay(0.3f).SetId(titleGachaCardID);

    auto fade = engine::DOFade(*title, 1.0f, 0.5f);
    fade->SetEase(engine::Ease::InBack);
    engine::Ref<engine::RichText> titleRef(title);
    engine::Ref<engine::RichText> unlockedRef(unlocked);
    // The second text is started from the end of the title's fade, outside both sequences. Killing
    // the sequences does not stop these later tweens, which is why HideTitleNewGachaCard also
    // kills by text and by transform.
    fade->OnComplete([this, titleRef, unlockedRef] {
        if (!titleRef || !unlockedRef) return;
        titleGlowingObject = GlowingCopy(*titleRef);
        engine::DOScale(unlockedRef->transform(), 1.0f, 0.5f)->SetEase(engine::Ease::InBack);
        engine::DOFade(*unlockedRef, 1.0f, 0.5f)
            ->SetEase(engine::Ease::InBack)
            .OnComplete([this, unlockedRef] {
                if (unlockedRef) unlockedGlowingObject = GlowingCopy(*unlockedRef);
            });
    });
    auto show = engine::Tweens::Sequence();
    show->Append(fade);
    show->AppendInterval(1.0f);
    unlockedGachaCardID = engine::Guid::NewGuid().ToString();
    show->SetDelay(0.3f).SetId(unlockedGachaCardID);
    title->sceneObject().SetActive(true);
    unlocked->sceneObject().SetActive(true);
}

void ShowingCardStateSO::HideTitleNewGachaCard() {
    // The ids are empty until the first reveal, and this method runs before that, so empty ids are
    // skipped. The sequences are stopped before alpha and scale are reset, as they would otherwise
    // overwrite those values.
    if (!titleGachaCardID.empty()) engine::Tweens::Kill(titleGachaCardID);
    if (!unlockedGachaCardID.empty()) engine::Tweens::Kill(unlockedGachaCardID);
    OpenPackAnimationSM* owner = controller();
    for (engine::RichText* text : {owner != nullptr ? owner->TitleNewCardTxt() : nullptr,
                                   owner != nullptr ? owner->NewCardUnlockedTxt() : nullptr}) {
        if (text == nullptr) continue;
        engine::DOKill(*text);
        engine::DOKill(text->transform());
        SetAlpha(*text, 0.0f);
        // Scale 3 and alpha 0 are where the reveal starts from: its tweens run from the current
        // values to 1.
        text->transform().localScale(engine::Vector3(3.0f, 3.0f, 3.0f));
        text->sceneObject().SetActive(false);
    }
    // A copy that has already removed itself leaves a reference that tests as empty. Both
    // references are cleared afterwards so that the next reveal starts without old copies.
    if (titleGlowingObject) engine::Destroy(*titleGlowingObject);
    if (unlockedGlowingObject) engine::Destroy(*unlockedGlowingObject);
    titleGlowingObject = {};
    unlockedGlowingObject = {};
}

void ShowingCardStateSO::StateDisable() {
    OpenPackAnimationSM* owner = controller();
    if (owner == nullptr) return;
    StopAndHide(m_CardExplosionFX.get());
    if (AbstractCardController* view = m_CardControllerInstance.get()) {
        // Ends the view's animation state by hand, as the state may be left before the view has
        // finished.
        view->IsAnimationEnded(true);
        view->sceneObject().SetActive(false);
    }
    HideText(tapCTAText.get());
    HideGrowFX();
    HideTitleNewGachaCard();
    if (engine::Image* flash = owner->LightImage()) {
        engine::DOKill(*flash);
        flash->sceneObject().SetActive(false);
    }
    // Stops a later StateUpdate from bringing up the prompt for a card that is no longer shown.
    isCTAShown = true;
}

void ShowingCardStateSO::Reflect(engine::TypeBuilder<ShowingCardStateSO>& t) {
    t.Base<PackOpeningStateSO>();
    t.Field("minShowingCardTime", &ShowingCardStateSO::minShowingCardTime);
    t.Field("cardControllerPrefab", &ShowingCardStateSO::cardControllerPrefab);
    t.Field("cardFXPrefabs", &ShowingCardStateSO::cardFXPrefabs);
}

// --- Summary --------------------------------------------------------------------------------------

int32_t SummaryStateSO::CalMaxCellAmountPerRow(int32_t n) {
    if (n > 12) return 5;
    if (n < 4) return n;
    if (n >= 11) return 4;
    return (n + 1) / 2;
}

void SummaryStateSO::SetupState(const Payload* parameters) {
    if (TakeController(parameters)) {
        OpenPackAnimationSM& owner = *controller();
        // The summary and the prompt are each created once and kept. The panel's position is saved
        // at that moment, before DisplaySummary shifts it.
        if (summaryUIPrefab && !m_SummaryUIInstance) {
            SummaryUI& summary = engine::Instantiate(*summaryUIPrefab, owner.NonInteractiveCanvas());
            summary.HideImmediately();
            m_SummaryUIInstance = engine::Ref<SummaryUI>(&summary);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&summary.transform()))
                m_OriginalSummaryUIPos = rect->anchoredPosition();
        }
        unpackCanvasGroup = engine::Ref<engine::CanvasGroup>(owner.UnpackUICanvasGroup());
        if (tapToContinueCTAPrefab && !tapToContinueCTAInstance) {
            engine::SceneObject& prompt =
                engine::Instantiate(*tapToContinueCTAPrefab, owner.NonInteractiveCanvas());
            prompt.SetActive(false);
            tapToContinueCTAInstance = engine::Ref<engine::SceneObject>(&prompt);
        }
    }
    SetupTransitions(
        {Box(controller()), engine::Boxed(m_SummaryUIInstance), engine::Boxed(minSummaryShowingTime)});
}

bool SummaryStateSO::HasSetup() const {
    return controller() != nullptr && m_SummaryUIInstance && unpackCanvasGroup && tapToContinueCTAInstance;
}

void SummaryStateSO::StateEnable() {
    if (!HasSetup()) return;
    OpenPackAnimationSM& owner = *controller();
    // Stops a routine from an earlier entry, which could otherwise show the panel a second time.
    // The routine runs on the controller, which has to be used for stopping it as well.
    if (summaryStateRoutine) owner.StopRoutine(summaryStateRoutine);
    summaryStateRoutine = owner.StartRoutine(DisplaySummary());
    AbstractPack* pack = owner.PackInstance();
    if (pack == nullptr) return;
    // CardFlyingUpStateSO hides the shadow and the mesh for a new card, so both are restored in
    // case that was the last one.
    SetActive(pack->PackShadow().get(), true);
    if (engine::Transform* model = pack->packTransform().get()) {
        if (auto* skin = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
            skin->enabled(true);
    }
    // A pack skipped before its first card was never opened: open it now.
    if (engine::ParticleSystem* light = pack->LightFX().get(); light != nullptr && !light->isPlaying()) {
        if (engine::Animator* animator = AnimatorOf(pack)) animator->SetTrigger("FirstOpen");
        light->Play();
        PlaySound(GeneralSFX::UIBoxShaking);
    }
}

engine::Routine SummaryStateSO::DisplaySummary() {
    co_yield engine::WaitForSeconds(delayToShowSummary);
    // The card layer fades out first and the panel appears after the second wait. The total time
    // before the summary is therefore delayToShowSummary plus fadeUnpackCanvasGroupDuration.
    if (unpackCanvasGroup) engine::DOFade(*unpackCanvasGroup, 0.0f, fadeUnpackCanvasGroupDuration);
    co_yield engine::WaitForSeconds(fadeUnpackCanvasGroupDuration);
    // Controller and panel are read after the waits and not before, since either may have gone in
    // the meantime.
    OpenPackAnimationSM* owner = controller();
    SummaryUI* summary = m_SummaryUIInstance.get();
    if (owner == nullptr || summary == nullptr) co_return;
    summary->Show();
    if (tapToContinueCTAInstance) tapToContinueCTAInstance->SetActive(true);
    const OpenPackAnimationSM::Groups& groups = owner->CurrentGroupedCards();
    const auto n = static_cast<int32_t>(groups.size());
    const int32_t columns = CalMaxCellAmountPerRow(n);
    const int32_t rows =
        columns > 0 ? static_cast<int32_t>(std::ceil(static_cast<float>(n) / static_cast<float>(columns)))
                    : 0;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&summary->transform())) {
        // The layout is placed for three rows, and the panel moves down by one offset for each row
        // fewer: 7 cards make 2 rows and move it down once, 12 make 3 and leave it in place. A
        // fourth row, from 16 cards on, moves it up. Starting from the saved position keeps the
        // shifts from adding up over several openings.
        rect->anchoredPosition(m_OriginalSummaryUIPos +
                               engine::Vector2(0.0f, -static_cast<float>(3 - rows) * yOffsetPerSummaryRow));
    }
    summary->SetupCards(groups, columns);
}

void SummaryStateSO::StateDisable() {
    if (!HasSetup()) return;
    // The fade may still be running when the state is left, so it is killed before the alpha is
    // set to its final value of 0.
    engine::DOKill(*unpackCanvasGroup);
    unpackCanvasGroup->alpha(0.0f);
    m_SummaryUIInstance->Hide();
    tapToContinueCTAInstance->SetActive(false);
}

void SummaryStateSO::Reflect(engine::TypeBuilder<SummaryStateSO>& t) {
    // Registers the timings, the row offset and the two templates. The instances made from those
    // templates are runtime state and stay out of the list.
    t.Base<PackOpeningStateSO>();
    t.Field("delayToShowSummary", &SummaryStateSO::delayToShowSummary);
    t.Field("fadeUnpackCanvasGroupDuration", &SummaryStateSO::fadeUnpackCanvasGroupDuration);
    t.Field("yOffsetPerSummaryRow", &SummaryStateSO::yOffsetPerSummaryRow);
    t.Field("minSummaryShowingTime", &SummaryStateSO::minSummaryShowingTime);
    t.Field("summaryUIPrefab", &SummaryStateSO::summaryUIPrefab);
    t.Field("tapToContinueCTAPrefab", &SummaryStateSO::tapToContinueCTAPrefab);
}

} // namespace Corvane::UnpackAnimation
