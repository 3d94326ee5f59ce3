/*
 * Shows the offered perks on cards and turns the player's choice into calls on the perk system.
 * ShowSelectionUI fills the cards and opens the screen, SelectPerkCardUI keeps one card
 * highlighted, and ConfirmSelection applies that card's perk. The picker's settings are read from
 * the running perk system at each use, with fallbacks when there is none. Currency events lead to
 * UpdateView, so the buttons follow the balance while the screen exists.
 */
#include "rpg/perks/PerkSystemUI.h"

#include "core/events/GameEventHandler.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/base/NumberText.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Selectable.h"
#include "items/CurrencyManager.h"
#include "items/EconomyEventCode.h"
#include "items/ResourceLocationProvider.h"
#include "rpg/perks/PerkCardUI.h"
#include "rpg/perks/PerkSO.h"
#include "rpg/perks/PerkSystem.h"
#include "ui/text/ReplacePlaceholder.h"

namespace Corvane::RPG {

namespace {

using Tessarine::Events::GameEventHandler;

// A true result also means that a currency manager exists, which OnRerollButtonClicked relies on.
bool IsAffordable(CurrencyType type, float amount) {
    const CurrencyManager* manager = CurrencyManager::Instance();
    return manager != nullptr && manager->IsAffordable(type, amount);
}

} // namespace

void PerkSystemUI::Start() {
    GetOnStartShowEvent().Subscribe(this, &PerkSystemUI::OnStartShow);
    GetOnEndHideEvent().Subscribe(this, &PerkSystemUI::OnEndHide);
    if (RerollOffered()) {
        m_RerollButton->onClick().AddListener(this, &PerkSystemUI::OnRerollButtonClicked);
    }
    if (m_ConfirmSelectionButton) {
        m_ConfirmSelectionButton->onClick().AddListener(this, &PerkSystemUI::ConfirmSelection);
    }
    // Both gaining and spending currency can change what is affordable, so either event refreshes
    // the buttons and cards.
    GameEventHandler::AddActionEvent(EconomyEventCode::AcquireResource, this, &PerkSystemUI::UpdateView);
    GameEventHandler::AddActionEvent(EconomyEventCode::ConsumeResource, this, &PerkSystemUI::UpdateView);
    m_Subscribed = true;
}

// Undoes the subscriptions made in Start, and does nothing if Start never ran.
void PerkSystemUI::OnDestroy() {
    if (!m_Subscribed) {
        return;
    }
    GetOnStartShowEvent().Unsubscribe(this, &PerkSystemUI::OnStartShow);
    GetOnEndHideEvent().Unsubscribe(this, &PerkSystemUI::OnEndHide);
    // Asks only for the button, not for RerollOffered as Start does, because the reroll setting
    // may have been switched off since the listener was added.
    if (m_RerollButton) {
        m_RerollButton->onClick().RemoveListener(this, &PerkSystemUI::OnRerollButtonClicked);
    }
    if (m_ConfirmSelectionButton) {
        m_ConfirmSelectionButton->onClick().RemoveListener(this, &PerkSystemUI::ConfirmSelection);
    }
    GameEventHandler::RemoveActionEvent(EconomyEventCode::AcquireResource, this, &PerkSystemUI::UpdateView);
    GameEventHandler::RemoveActionEvent(EconomyEventCode::ConsumeResource, this, &PerkSystemUI::UpdateView);
}

PerkCardUI* PerkSystemUI::selectedPerkCardUI() const {
    return m_SelectedPerkCardUI.get();
}

void PerkSystemUI::selectedPerkCardUI(PerkCardUI* card) {
    m_SelectedPerkCardUI = engine::Ref<PerkCardUI>(card);
}

bool PerkSystemUI::isAutoPauseWhenShow() const {
    const PerkSystem* system = PerkSystem::Instance();
    return system != nullptr && system->isAutoPauseWhenShow();
}

// Without a perk system this and the getters below return the same values as a perk system's own
// defaults; the location provider has no such default and is null.
bool PerkSystemUI::isAutoHideWhenSelectPerk() const {
    const PerkSystem* system = PerkSystem::Instance();
    return system == nullptr || system->isAutoHideWhenSelectPerk();
}

bool PerkSystemUI::allowReroll() const {
    const PerkSystem* system = PerkSystem::Instance();
    return system == nullptr || system->allowReroll();
}

float PerkSystemUI::rerollCost() const {
    const PerkSystem* system = PerkSystem::Instance();
    return system != nullptr ? system->rerollCost() : 100.0f;
}

CurrencyType PerkSystemUI::rerollCurrencyType() const {
    const PerkSystem* system = PerkSystem::Instance();
    return system != nullptr ? system->rerollCurrencyType() : CurrencyType::Standard;
}

const ResourceLocationProvider* PerkSystemUI::rerollResourceLocationProvider() const {
    const PerkSystem* system = PerkSystem::Instance();
    return system != nullptr ? &system->rerollResourceLocationProvider() : nullptr;
}

// Needs both the setting and a button, so code behind this check can use m_RerollButton without
// testing it again.
bool PerkSystemUI::RerollOffered() const {
    return allowReroll() && m_RerollButton;
}

void PerkSystemUI::OnStartShow() {
    isShowing(true);
}

// Clearing the selection at the end of hiding removes the highlight and the confirm button, so the
// next offer starts with nothing chosen.
void PerkSystemUI::OnEndHide() {
    isShowing(false);
    SelectPerkCardUI(nullptr);
}

// A reroll arrives here with the screen already open; the early return keeps the opening and the
// pause from running twice.
void PerkSystemUI::Show() {
    if (isShowing()) {
        return;
    }
    ComposeCanvasElementVisibilityController::Show();
    PauseGame();
}

void PerkSystemUI::Hide() {
    if (!isShowing()) {
        return;
    }
    ComposeCanvasElementVisibilityController::Hide();
    ResumeGame();
}

// Pausing sets the global time scale, so it affects everything that runs on scaled time and not
// just this screen.
void PerkSystemUI::PauseGame() {
    if (isAutoPauseWhenShow()) {
        engine::Time::timeScale(0.0f);
    }
}

void PerkSystemUI::ResumeGame() {
    if (isAutoPauseWhenShow()) {
        engine::Time::timeScale(1.0f);
    }
}

void PerkSystemUI::ShowSelectionUI(const std::vector<PerkSO*>& perks, bool /*isReroll*/) {
    // Cards and perks are matched by index. With five cards and three perks, cards 0 to 2 are
    // filled and cards 3 and 4 are hidden.
    for (std::size_t i = 0; i < m_PerkCardUIs.size(); ++i) {
        PerkCardUI* card = m_PerkCardUIs[i].get();
        if (card == nullptr) {
            continue;
        }
        if (i < perks.size()) {
            card->Unhighlight();
            card->Show();
            card->SetPerkSO(perks[i]);
        } else {
            card->Hide();
        }
    }
    // Refreshed before showing, so the screen opens with the current reroll cost and button
    // states.
    UpdateView();
    Show();
}

void PerkSystemUI::UpdateView() {
    if (RerollOffered()) {
        m_RerollButton->interactable(IsAffordable(rerollCurrencyType(), rerollCost()));
        // Starts from the blueprint text each time and not from the text on display, where the
        // placeholder has already been replaced.
        m_RerollCostText.SetText(
            ReplacePlaceholder(m_RerollCostText.blueprintText(), "{value}", engine::ToText(rerollCost())));
    }
    for (const auto& card : m_PerkCardUIs) {
        if (card) {
            card->UpdateView();
        }
    }
    UpdateConfirmButton();
}

void PerkSystemUI::OnRerollButtonClicked() {
    // Checked again at the click, so the payment does not depend on the button's state being up to
    // date.
    if (!IsAffordable(rerollCurrencyType(), rerollCost())) {
        return;
    }
    const ResourceLocationProvider* provider = rerollResourceLocationProvider();
    // Without a provider the spend is recorded with no location and an empty item id.
    CurrencyManager::Instance()->Spend(rerollCurrencyType(), rerollCost(),
                                       provider != nullptr ? provider->GetLocation() : ResourceLocation::None,
                                       provider != nullptr ? provider->GetItemId() : std::string());
    if (PerkSystem* system = PerkSystem::Instance()) {
        system->ShowPerkSelectionUI(true);
    }
}

// Unhighlights the old card before highlighting the new one, so choosing the same card again
// leaves it highlighted. Passing null just clears the selection.
void PerkSystemUI::SelectPerkCardUI(PerkCardUI* card) {
    if (PerkCardUI* previous = selectedPerkCardUI()) {
        previous->Unhighlight();
    }
    selectedPerkCardUI(card);
    if (card != nullptr) {
        card->Highlight();
    }
    UpdateConfirmButton();
}

void PerkSystemUI::UpdateConfirmButton() {
    if (!m_ConfirmSelectionButton) {
        return;
    }
    const PerkCardUI* card = selectedPerkCardUI();
    engine::SceneObject& object = m_ConfirmSelectionButton->sceneObject();
    // Touches the active state only when it has to change, since this runs on every currency event
    // and selection.
    if (object.activeSelf() != (card != nullptr)) {
        object.SetActive(card != nullptr);
    }
    // With a card selected the button is visible, but it can be pressed only if that card has a
    // perk and the balance covers its cost.
    const PerkSO* perk = card != nullptr ? card->perkSO() : nullptr;
    m_ConfirmSelectionButton->interactable(perk != nullptr && perk->IsAffordable());
}

void PerkSystemUI::ConfirmSelection() {
    const PerkCardUI* card = selectedPerkCardUI();
    PerkSO* perk = card != nullptr ? card->perkSO() : nullptr;
    PerkSystem* system = PerkSystem::Instance();
    if (perk == nullptr || system == nullptr) {
        return;
    }
    // When the perk is refused the screen stays open with the selection intact, so the player can
    // pick another card. The setting is asked only after a successful apply.
    if (system->ApplyPerkSO(*perk) && isAutoHideWhenSelectPerk()) {
        Hide();
    }
}

void PerkSystemUI::Reflect(engine::TypeBuilder<PerkSystemUI>& t) {
    t.Base<ComposeCanvasElementVisibilityController>();
    t.Field("m_ConfirmSelectionButton", &PerkSystemUI::m_ConfirmSelectionButton).Private();
    t.Field("m_RerollButton", &PerkSystemUI::m_RerollButton).Private();
    t.Field("m_RerollCostText", &PerkSystemUI::m_RerollCostText).Private();
    t.Field("m_PerkCardUIs", &PerkSystemUI::m_PerkCardUIs).Private();
    t.Method("ConfirmSelection", &PerkSystemUI::ConfirmSelection);
}

} // namespace Corvane::RPG
