#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Sprite.h"
#include "levels/perks/PerkSO.h"

#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RichText;
template <class T> class TypeBuilder;
} // namespace engine
namespace Corvane {
class CanvasGroupVisibility;
} // namespace Corvane

class PerkUI;

// One star of a card.
class TickBoxUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> tickImg;

    void SetState(bool ticked);

    static void Reflect(engine::TypeBuilder<TickBoxUI>& t);
};

// The shop's card: one perk with its background, icon, description, price and stack stars. Both
// buttons buy it; a purchase the Tiles cannot pay leaves everything as it is.
class PerkCardUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::RichText> description;
    engine::Ref<engine::RichText> price;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> cardButton;
    std::vector<engine::Ref<TickBoxUI>> stars;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<PerkUI> perkUI;

    // Interactable, opaque, scale 1; "Free" at price 0, else the default number text; star j shown
    // below maxStack, ticked below the stack count.
    void Init(PerkSO* perk);
    // Not interactable; up 20 and to scale 1.1 over 0.5 s, with the select sound and a haptic.
    void RiseUp();
    // Not interactable; down 20, scale 0.9 and transparent over 0.25 s.
    void FadeOut();
    void OnBuyButtonClicked();

    PerkSO* perk() const { return perkSO.get(); }
    const engine::Vector3& LocalPos() const noexcept { return localPos; }

    static void Reflect(engine::TypeBuilder<PerkCardUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<PerkSO> perkSO;
    engine::Vector3 localPos;
};

// The perk shop panel shown before a fight: deals the rolled perks on its cards, rerolls for
// refreshCost Tiles, and after any purchase plays the pick animation and hides.
class PerkUI : public engine::Behaviour {
public:
    using Backgrounds =
        Tessarine::SerializedDataStructure::SerializedDictionary<CardType, engine::Ref<engine::Sprite>>;

    static constexpr float k_DealDelay = 0.25f;
    static constexpr float k_DealStep = 0.25f;
    static constexpr float k_DealDuration = 0.25f;
    static constexpr float k_DealRise = 500.0f;
    static constexpr float k_HideDelay = 0.5f;

    float refreshCost = 0.0f;
    engine::Ref<engine::RichText> refreshCostText;
    engine::Ref<engine::Button> refreshBtn;
    engine::Ref<Corvane::CanvasGroupVisibility> visibility;
    std::vector<engine::Ref<PerkCardUI>> perkCards;
    Backgrounds backgrounds;

    // Shows the panel and deals the roll, card i the perk i mod count. An empty roll hides the cards
    // and the panel and says false: there is nothing to buy.
    bool Show();
    // Rerolls when the Tiles afford refreshCost.
    void Refresh();
    void OnPerkBought(BuyPerkData data);

    engine::Ref<engine::Sprite> BackgroundFor(CardType type) const;

    static void Reflect(engine::TypeBuilder<PerkUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine PurchaseAnimation(engine::Ref<PerkSO> bought);

    engine::RoutineHandle purchaseAnimation;
    bool subscribed = false;
};
