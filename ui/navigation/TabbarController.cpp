/*
 * Moves a row of tabs from one index to another, with a handler that can refuse the move. A click
 * first tries ChangeTab and then reports through TabButtonClicked; an accepted change stores the
 * index, updates the backgrounds and raises TabIndexChanged.
 */
#include "ui/navigation/TabbarController.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

void TabbarController::Awake() {
    for (std::size_t i = 0; i < m_TabButtons.size(); ++i) {
        if (engine::Button* button = m_TabButtons[i].btn.get()) {
            // Each listener keeps the position of its record, so the third record always reports
            // index 2 and the row must keep its order after Awake.
            button->onClick().AddListener(
                engine::Delegate<void()>::Bound(*this, [this, i] { OnTabButtonClicked(i); }));
        }
    }
}

void TabbarController::OnTabButtonClicked(std::size_t index) {
    const auto tab = static_cast<int32_t>(index);
    ChangeTab(tab);
    // Runs even when the tab did not change, for instance on a second click on the current tab.
    TabButtonClicked(tab);
}

void TabbarController::ChangeTab(int32_t newIndex) {
    // The handler is asked last, so it never hears about the current tab. With no handler set, no
    // change is accepted.
    if (newIndex == m_CurrentIndex || !m_ChangeTabIndex || !m_ChangeTabIndex(newIndex)) {
        return;
    }
    // Stored before the event, so listeners already see the new index.
    m_CurrentIndex = newIndex;
    UpdateActiveBtnBg(static_cast<std::size_t>(newIndex));
    TabIndexChanged.Invoke();
}

// Exactly the record at the index shows its background, so equal records do not light up together.
void TabbarController::UpdateActiveBtnBg(std::size_t activeBtn) {
    for (std::size_t i = 0; i < m_TabButtons.size(); ++i) {
        if (engine::Image* bg = m_TabButtons[i].bg.get()) {
            // Setting every background, not just the new one, also turns the previous tab's off
            // without having to know which it was.
            bg->sceneObject().SetActive(i == activeBtn);
        }
    }
}

void TabbarController::TabButton::Reflect(engine::TypeBuilder<TabButton>& t) {
    t.Field("btn", &TabButton::btn);
    t.Field("bg", &TabButton::bg);
}

void TabbarController::Reflect(engine::TypeBuilder<TabbarController>& t) {
    t.Base<engine::Behaviour>();
    t.Field("TabIndexChanged", &TabbarController::TabIndexChanged);
    t.Field("tabButtons", &TabbarController::m_TabButtons).Private();
    t.Method("ChangeTab", &TabbarController::ChangeTab);
}

} // namespace Corvane
