/*
 * Shows the rolled perks as cards and animates the deal and the purchase. PerkUI::Show asks
 * PerkSystem for a roll and fills the cards, while a click on a card only asks PerkSystem to buy.
 * The panel reacts to the purchase event and not to the click, so a refused purchase leaves the
 * cards alone and one made elsewhere closes the shop too. Each card keeps the local position it
 * had in Awake as its place of rest, and every deal ends there.
 */
#include "levels/perks/PerkUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/EnumKey.h"
#include "engine/base/NumberText.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTweenShortcuts.h"
#include "items/CurrencyManager.h"
#include "items/ItemSOExtensions.h"
#include "levels/perks/PerkSystem.h"
#include "services/audio/SFX.h"
#include "services/audio/SoundManager.h"
#include "services/haptics/HapticManager.h"
#include "ui/visibility/CanvasGroupVisibility.h"

#include <cstddef>
#include <string>

namespace {

// Shared by both purchase animations: the bought card moves up by this much, the others down.
constexpr float k_PickMove = 20.0f;
constexpr float k_RiseDuration = 0.5f;
constexpr float k_RiseScale = 1.1f;
constexpr float k_FadeDuration = 0.25f;
constexpr float k_FadeScale = 0.9f;

void PlaySound(SFX sound) {
    if (auto* sounds = Corvane::Template::SoundManager::Instance())
        sounds->PlaySFX(engine::EnumKey(sound), 1.0f);
}

void Interactable(engine::CanvasGroup* group, bool value) {
    if (group != nullptr) group->interactable(value);
}

} // namespace

void TickBoxUI::SetState(bool ticked) {
    if (engine::Image* image = tickImg.get()) image->enabled(ticked);
}

void TickBoxUI::Reflect(engine::TypeBuilder<TickBoxUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("tickImg", &TickBoxUI::tickImg);
}

void PerkCardUI::Awake() {
    if (engine::Button* button = buyButton.get())
        button->onClick().AddListener(this, &PerkCardUI::OnBuyButtonClicked);
    if (engine::Button* button = cardButton.get())
        button->onClick().AddListener(this, &PerkCardUI::OnBuyButtonClicked);
    // Recorded once, before a deal moves the card. Show starts and ends each deal from this value;
    // using the current position there would add up the 20 units that RiseUp and FadeOut leave
    // behind.
    localPos = transform().localPosition();
}

// Mirrors Awake, so that a button which outlives the card does not call into it.
void PerkCardUI::OnDestroy() {
    if (engine::Button* button = buyButton.get())
        button->onClick().RemoveListener(this, &PerkCardUI::OnBuyButtonClicked);
    if (engine::Button* button = cardButton.get())
        button->onClick().RemoveListener(this, &PerkCardUI::OnBuyButtonClicked);
}

// The group and the scale are reset before the null check, so a card without a perk also loses the
// look that RiseUp or FadeOut left. The position is not reset here; Show does that.
void PerkCardUI::Init(PerkSO* perk) {
    perkSO = engine::Ref<PerkSO>(perk);
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->interactable(true);
        group->alpha(1.0f);
    }
    transform().localScale(engine::Vector3::one());
    if (perk == nullptr) return;
    if (engine::Image* image = background.get()) {
        // The panel hands itself to its cards in PerkUI::Awake; a card without an owner keeps the
        // sprite it has.
        if (const PerkUI* owner = perkUI.get()) image->sprite(owner->BackgroundFor(perk->cardType));
    }
    if (engine::Image* image = icon.get()) image->sprite(ItemSOExtensions::GetThumbnailImage(*perk));
    if (engine::RichText* text = description.get()) text->text(perk->description());
    const PerkSystem* system = PerkSystem::Instance();
    const float cost = system != nullptr ? system->GetPrice(perk) : 0.0f;
    // The exact comparison works because GetPrice returns a literal 0 for a perk without prices. A
    // missing PerkSystem also reads as "Free".
    if (engine::RichText* text = price.get()) text->text(cost == 0.0f ? "Free" : engine::ToText(cost));
    const int32_t stacks = system != nullptr ? system->GetStackCount(perk) : 0;
    for (std::size_t j = 0; j < stars.size(); ++j) {
        TickBoxUI* star = stars[j].get();
        if (star == nullptr) continue;
        const auto index = static_cast<int32_t>(j);
        // With five star objects, maxStack 3 and two purchases, stars 0 to 2 are shown and 0 and 1
        // are ticked. A perk without a limit (maxStack 0) shows no stars.
        star->sceneObject().SetActive(index < perk->maxStack);
        star->SetState(index < stacks);
    }
}

void PerkCardUI::RiseUp() {
    Interactable(canvasGroup.get(), false);
    engine::Transform& body = transform();
    // The target is relative to where the card stands now, not to its place of rest.
    engine::DOLocalMoveY(body, body.localPosition().y + k_PickMove, k_RiseDuration);
    engine::DOScale(body, k_RiseScale, k_RiseDuration);
    PlaySound(SFX::SelectCard);
    if (HapticManager* haptics = HapticManager::Instance())
        haptics->PlayFlashHaptic(HapticTypes::MediumImpact);
}

void PerkCardUI::FadeOut() {
    Interactable(canvasGroup.get(), false);
    engine::Transform& body = transform();
    engine::DOLocalMoveY(body, body.localPosition().y - k_PickMove, k_FadeDuration);
    engine::DOScale(body, k_FadeScale, k_FadeDuration);
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::DOFade(*group, 0.0f, k_FadeDuration);
}

void PerkCardUI::OnBuyButtonClicked() {
    // False keeps the currency check on. Nothing on the card changes here; the animation starts
    // when the purchase event reaches PerkUI.
    if (PerkSystem* system = PerkSystem::Instance()) system->BuyPerk(perkSO.get(), false);
}

void PerkCardUI::Reflect(engine::TypeBuilder<PerkCardUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("background", &PerkCardUI::background);
    t.Field("icon", &PerkCardUI::icon);
    t.Field("description", &PerkCardUI::description);
    t.Field("price", &PerkCardUI::price);
    t.Field("buyButton", &PerkCardUI::buyButton);
    t.Field("cardButton", &PerkCardUI::cardButton);
    t.Field("stars", &PerkCardUI::stars);
    t.Field("canvasGroup", &PerkCardUI::canvasGroup);
    // Set at runtime by Init, and perkUI by PerkUI::Awake, so neither belongs in the saved data.
    t.Field("perkSO", &PerkCardUI::perkSO).NotSerialized();
    t.Field("perkUI", &PerkCardUI::perkUI).NotSerialized();
}

void PerkUI::Awake() {
    if (engine::Button* button = refreshBtn.get()) button->onClick().AddListener(this, &PerkUI::Refresh);
    if (engine::RichText* text = refreshCostText.get()) text->text(engine::ToText(refreshCost));
    if (PerkSystem* system = PerkSystem::Instance()) {
        system->OnPerkBought.Add(this, &PerkUI::OnPerkBought);
        // Remembers that the handler was really added, so OnDestroy does not remove one that Awake
        // could not register.
        subscribed = true;
    }
    for (const auto& card : perkCards) {
        if (PerkCardUI* live = card.get()) live->perkUI = engine::Ref<PerkUI>(this);
    }
}

void PerkUI::OnDestroy() {
    if (engine::Button* button = refreshBtn.get()) button->onClick().RemoveListener(this, &PerkUI::Refresh);
    if (PerkSystem* system = PerkSystem::Instance(); system != nullptr && subscribed) {
        system->OnPerkBought.Remove(this, &PerkUI::OnPerkBought);
    }
}

engine::Ref<engine::Sprite> PerkUI::BackgroundFor(CardType type) const {
    engine::Ref<engine::Sprite> sprite;
    // A type without an entry gives an empty reference.
    backgrounds.TryGetValue(type, sprite);
    return sprite;
}

// The result tells the combat phase whether to wait for a purchase. A missing PerkSystem counts as
// an empty roll.
bool PerkUI::Show() {
    PerkSystem* system = PerkSystem::Instance();
    const std::vector<PerkSO*> rolled = system != nullptr ? system->RollPerks() : std::vector<PerkSO*>{};
    if (rolled.empty()) {
        for (const auto& card : perkCards) {
            if (PerkCardUI* live = card.get()) live->sceneObject().SetActive(false);
        }
        if (Corvane::CanvasGroupVisibility* panel = visibility.get()) panel->Hide();
        return false;
    }
    if (Corvane::CanvasGroupVisibility* panel = visibility.get()) panel->Show();
    for (std::size_t i = 0; i < perkCards.size(); ++i) {
        PerkCardUI* card = perkCards[i].get();
        if (card == nullptr) continue;
        // An empty roll switched the cards off, so each deal has to switch them on again.
        card->sceneObject().SetActive(true);
        engine::Transform& body = card->transform();
        engine::CanvasGroup* group = card->canvasGroup.get();
        // A reroll while the cards are still coming deals them again from the start.
        engine::DOKill(body);
        if (group != nullptr) engine::DOKill(*group);
        // The modulo fills every card from a short roll: two perks on three cards give 0, 1, 0.
        // The empty roll has already returned, so the divisor is never 0.
        card->Init(rolled[i % rolled.size()]);
        // Has to follow Init, which makes the card opaque and interactable; in the other order it
        // would be visible and clickable before its turn.
        if (group != nullptr) {
            group->alpha(0.0f);
            group->interactable(false);
        }
        body.localPosition(card->LocalPos() + engine::Vector3::up() * k_DealRise);
        // Cards 0, 1 and 2 start at 0.25, 0.5 and 0.75 s, and each takes 0.25 s, so the third
        // lands at 1 s.
        const float delay = k_DealDelay + k_DealStep * static_cast<float>(i);
        if (group != nullptr) {
            // The callback runs after the delay and the fade, when the group may be gone, so it
            // keeps a reference and checks it instead of holding the raw pointer.
            const engine::Ref<engine::CanvasGroup> held(group);
            engine::DOFade(*group, 1.0f, k_DealDuration)
                ->SetDelay(delay)
                .SetEase(engine::Ease::OutSine)
                .OnStart([] { PlaySound(SFX::CardAppear); })
                .OnComplete([held] {
                    if (engine::CanvasGroup* live = held.get()) live->interactable(true);
                });
        }
        engine::DOLocalMove(body, card->LocalPos(), k_DealDuration)
            ->SetDelay(delay)
            .SetEase(engine::Ease::OutBack);
    }
    return true;
}

// Pays before rolling, so the tier follows the reduced balance: with 100 Tiles and a cost of 20,
// the roll uses 80.
void PerkUI::Refresh() {
    CurrencyManager* currencies = CurrencyManager::Instance();
    if (currencies == nullptr || !currencies->IsAffordable(CurrencyType::Tile, refreshCost)) return;
    currencies->Spend(CurrencyType::Tile, refreshCost, ResourceLocation::None, "");
    Show();
}

void PerkUI::OnPerkBought(BuyPerkData data) {
    // Stops the previous animation first, so a second purchase in quick succession restarts the
    // hide delay instead of leaving two routines to hide the panel.
    StopRoutine(purchaseAnimation);
    purchaseAnimation = StartRoutine(PurchaseAnimation(engine::Ref<PerkSO>(data.perkSO)));
}

// The reference is taken by value because the coroutine keeps its own copy across the wait. Cards
// are matched by perk, so if a roll put the bought perk on two cards, both rise.
engine::Routine PerkUI::PurchaseAnimation(engine::Ref<PerkSO> bought) {
    for (const auto& card : perkCards) {
        PerkCardUI* live = card.get();
        if (live == nullptr) continue;
        if (live->perk() != nullptr && live->perk() == bought.get()) {
            live->RiseUp();
        } else {
            live->FadeOut();
        }
    }
    // The delay equals the 0.5 s rise and outlasts the 0.25 s fade, so the panel starts to hide
    // once the bought card has arrived.
    co_yield engine::WaitForSeconds(k_HideDelay);
    if (Corvane::CanvasGroupVisibility* panel = visibility.get()) panel->Hide();
}

void PerkUI::Reflect(engine::TypeBuilder<PerkUI>& t) {
    t.Base<engine::Behaviour>();
    t.Field("refreshCost", &PerkUI::refreshCost);
    t.Field("refreshCostText", &PerkUI::refreshCostText);
    t.Field("refreshBtn", &PerkUI::refreshBtn);
    t.Field("visibility", &PerkUI::visibility);
    t.Field("perkCards", &PerkUI::perkCards);
    t.Field("backgrounds", &PerkUI::backgrounds);
}
