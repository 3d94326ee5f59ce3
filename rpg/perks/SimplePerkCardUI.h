#pragma once
#include "engine/object/Ref.h"
#include "rpg/perks/PerkCardUI.h"
#include "ui/text/TextAdapter.h"

namespace engine {
class Button;
class Image;
class RichText;
} // namespace engine

namespace Corvane::RPG {

// A card showing the perk's icon, name, description, price and how often it was taken. Its confirm
// button (when it has one) selects and confirms in one tap and can be pressed only when the price is
// affordable.
class SimplePerkCardUI : public PerkCardUI {
public:
    void Highlight() override;
    void Unhighlight() override;
    void SetPerkSO(PerkSO* perk) override;
    void UpdateView() override;

    void outline(engine::Ref<engine::Behaviour> value) { m_Outline = std::move(value); }
    void icon(engine::Ref<engine::Image> value) { m_Icon = std::move(value); }
    void nameText(engine::Ref<engine::RichText> value) { m_NameText = std::move(value); }
    void descriptionText(engine::Ref<engine::RichText> value) { m_DescriptionText = std::move(value); }
    Tessarine::GUI::TextAdapter& costText() noexcept { return m_CostText; }
    void stackCountText(engine::Ref<engine::RichText> value) { m_StackCountText = std::move(value); }
    void selectButton(engine::Ref<engine::Button> value) { m_SelectButton = std::move(value); }
    void confirmSelectionButton(engine::Ref<engine::Button> value) {
        m_ConfirmSelectionButton = std::move(value);
    }

    static void Reflect(engine::TypeBuilder<SimplePerkCardUI>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnSelectButtonClicked();
    virtual void OnConfirmSelectionButtonClicked();

private:
    engine::Ref<engine::Behaviour> m_Outline;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::RichText> m_NameText;
    engine::Ref<engine::RichText> m_DescriptionText;
    Tessarine::GUI::TextAdapter m_CostText;
    engine::Ref<engine::RichText> m_StackCountText;
    engine::Ref<engine::Button> m_SelectButton;
    engine::Ref<engine::Button> m_ConfirmSelectionButton;
};

} // namespace Corvane::RPG
