/*
 * Binds one perk to the widgets of its card and passes taps on to the picker's screen. SetPerkSO
 * stores the perk, fills the widgets that are wired and ends in UpdateView, which sets whether the
 * confirm button can be pressed. Taps travel the other way: the handlers find the screen through
 * PerkSystem and hand it this card, so the selection itself is kept by the screen and not here.
 */
#include "rpg/perks/SimplePerkCardUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "rpg/perks/PerkSO.h"
#include "rpg/perks/PerkSystem.h"
#include "rpg/perks/PerkSystemUI.h"
#include "ui/text/ReplacePlaceholder.h"

#include <string>

namespace Corvane::RPG {

namespace {

// Looked up again on each tap, so the card holds no pointer to the screen; null when there is no
// picker, and the tap then does nothing.
PerkSystemUI* PickerScreen() {
    const PerkSystem* system = PerkSystem::Instance();
    return system != nullptr ? system->systemUI() : nullptr;
}

} // namespace

// Listeners go to the buttons wired by now, so a button set after Awake gets none. The outline
// starts hidden.
void SimplePerkCardUI::Awake() {
    if (m_SelectButton) {
        m_SelectButton->onClick().AddListener(this, &SimplePerkCardUI::OnSelectButtonClicked);
    }
    if (m_ConfirmSelectionButton) {
        m_ConfirmSelectionButton->onClick().AddListener(this,
                                                        &SimplePerkCardUI::OnConfirmSelectionButtonClicked);
    }
    Unhighlight();
}

void SimplePerkCardUI::OnDestroy() {
    if (m_SelectButton) {
        m_SelectButton->onClick().RemoveListener(this, &SimplePerkCardUI::OnSelectButtonClicked);
    }
    if (m_ConfirmSelectionButton) {
        m_ConfirmSelectionButton->onClick().RemoveListener(
            this, &SimplePerkCardUI::OnConfirmSelectionButtonClicked);
    }
}

void SimplePerkCardUI::OnSelectButtonClicked() {
    if (PerkSystemUI* screen = PickerScreen()) {
        screen->SelectPerkCardUI(this);
    }
}

// Selecting comes first because ConfirmSelection applies the perk of whichever card is selected at
// that moment.
void SimplePerkCardUI::OnConfirmSelectionButtonClicked() {
    if (PerkSystemUI* screen = PickerScreen()) {
        screen->SelectPerkCardUI(this);
        screen->ConfirmSelection();
    }
}

void SimplePerkCardUI::Highlight() {
    if (m_Outline) {
        m_Outline->enabled(true);
    }
}

void SimplePerkCardUI::Unhighlight() {
    if (m_Outline) {
        m_Outline->enabled(false);
    }
}

// The perk is stored before anything else because UpdateView reads it back. A null perk leaves the
// widgets' contents as they were.
void SimplePerkCardUI::SetPerkSO(PerkSO* perk) {
    perkSO(engine::Ref<PerkSO>(perk));
    if (perk != nullptr) {
        if (m_Icon) {
            m_Icon->sprite(perk->icon());
        }
        if (m_NameText) {
            m_NameText->text(perk->displayName());
        }
        if (m_DescriptionText) {
            m_DescriptionText->text(perk->description());
        }
        // The price is filled into the blueprint text, which still holds the placeholder: with the
        // blueprint "{value} gold" a cost of 50 gives "50 gold", while 0 or less gives "Free".
        m_CostText.SetText(perk->cost() <= 0
                               ? std::string("Free")
                               : ReplacePlaceholder(m_CostText.blueprintText(), "{value}",
                                                    engine::ToText(static_cast<int64_t>(perk->cost()))));
        // A negative limit means no limit. Taken twice out of five reads "2/5"; without a picker
        // the count reads 0.
        if (m_StackCountText) {
            const PerkSystem* system = PerkSystem::Instance();
            const int32_t taken = system != nullptr ? system->GetStackCount(perk) : 0;
            m_StackCountText->text(perk->maxStacks() < 0
                                       ? std::string("Unlimited")
                                       : engine::Format("{0}/{1}", taken, perk->maxStacks()));
        }
    }
    UpdateView();
}

// An inactive card is skipped and keeps its button state, so it needs another call once it is
// active.
void SimplePerkCardUI::UpdateView() {
    const PerkSO* perk = perkSO();
    if (perk == nullptr || !sceneObject().activeInHierarchy() || !m_ConfirmSelectionButton) {
        return;
    }
    m_ConfirmSelectionButton->interactable(perk->IsAffordable());
}

void SimplePerkCardUI::Reflect(engine::TypeBuilder<SimplePerkCardUI>& t) {
    t.Base<PerkCardUI>();
    t.Field("m_Outline", &SimplePerkCardUI::m_Outline).Private();
    t.Field("m_Icon", &SimplePerkCardUI::m_Icon).Private();
    t.Field("m_NameText", &SimplePerkCardUI::m_NameText).Private();
    t.Field("m_DescriptionText", &SimplePerkCardUI::m_DescriptionText).Private();
    t.Field("m_CostText", &SimplePerkCardUI::m_CostText).Private();
    t.Field("m_StackCountText", &SimplePerkCardUI::m_StackCountText).Private();
    t.Field("m_SelectButton", &SimplePerkCardUI::m_SelectButton).Private();
    t.Field("m_ConfirmSelectionButton", &SimplePerkCardUI::m_ConfirmSelectionButton).Private();
}

} // namespace Corvane::RPG
