#pragma once
#include "engine/object/Ref.h"
#include "items/CurrencyType.h"
#include "ui/text/TextAdapter.h"
#include "ui/visibility/ComposeCanvasElementVisibilityController.h"

#include <vector>

namespace engine {
class Button;
}

class ResourceLocationProvider;

namespace Corvane::RPG {

class PerkCardUI;
class PerkSO;

// The perk picker's screen: one card per offered perk, a selection with its confirm button, the
// reroll button with its price. Buttons that cost something can be pressed only while the player can
// pay, following every balance change.
class PerkSystemUI : public ComposeCanvasElementVisibilityController {
public:
    void Show() override;
    void Hide() override;

    virtual bool isShowing() const { return m_IsShowing; }
    virtual void isShowing(bool value) { m_IsShowing = value; }
    virtual PerkCardUI* selectedPerkCardUI() const;
    virtual void selectedPerkCardUI(PerkCardUI* card);
    virtual const std::vector<engine::Ref<PerkCardUI>>& perkCardUIs() const { return m_PerkCardUIs; }
    virtual void perkCardUIs(std::vector<engine::Ref<PerkCardUI>> cards) { m_PerkCardUIs = std::move(cards); }

    // Read from the picker; the defaults of a picker when there is none.
    virtual bool isAutoPauseWhenShow() const;
    virtual bool isAutoHideWhenSelectPerk() const;
    virtual bool allowReroll() const;
    virtual float rerollCost() const;
    virtual CurrencyType rerollCurrencyType() const;
    virtual const ResourceLocationProvider* rerollResourceLocationProvider() const;

    virtual void OnRerollButtonClicked();
    virtual void OnStartShow();
    virtual void OnEndHide();
    virtual void PauseGame();
    virtual void ResumeGame();
    virtual void UpdateView();
    // Fills the first cards with the perks and hides the rest; the selected slot stays selected.
    virtual void ShowSelectionUI(const std::vector<PerkSO*>& perks, bool isReroll);
    virtual void SelectPerkCardUI(PerkCardUI* card);
    // Applies the selected card's perk; the screen hides (when so set) only when the perk was paid.
    virtual void ConfirmSelection();

    void confirmSelectionButton(engine::Ref<engine::Button> value) {
        m_ConfirmSelectionButton = std::move(value);
    }
    void rerollButton(engine::Ref<engine::Button> value) { m_RerollButton = std::move(value); }
    Tessarine::GUI::TextAdapter& rerollCostText() noexcept { return m_RerollCostText; }

    static void Reflect(engine::TypeBuilder<PerkSystemUI>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool RerollOffered() const;
    // The confirm button follows the selection: shown with one, pressable when its perk is affordable.
    void UpdateConfirmButton();

    engine::Ref<engine::Button> m_ConfirmSelectionButton;
    engine::Ref<engine::Button> m_RerollButton;
    Tessarine::GUI::TextAdapter m_RerollCostText;
    std::vector<engine::Ref<PerkCardUI>> m_PerkCardUIs;
    bool m_IsShowing = false;
    engine::Ref<PerkCardUI> m_SelectedPerkCardUI;
    bool m_Subscribed = false;
};

} // namespace Corvane::RPG
