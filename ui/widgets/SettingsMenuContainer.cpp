/*
 * Runs a set of tabs in which a click shows one group of objects and hides the rest. Awake
 * subscribes to each button and draws the starting state, a click redraws every tab through
 * OnTabItemDisplayChange, and OnDestroy removes the subscriptions. The tabs and colours have to be
 * set before Awake, which reads them at once.
 */
#include "ui/widgets/SettingsMenuContainer.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

void SettingsMenuContainer::Awake() {
    // The first entry is dereferenced below, which needs a dictionary that is not empty.
    if (m_Tabs.Count() == 0) {
        return;
    }
    for (const auto& [button, objects] : m_Tabs.dictionary()) {
        engine::Button* live = button.get();
        if (live == nullptr) {
            continue;
        }
        // The closure holds its own reference, so it does not depend on the dictionary's entry
        // staying in place.
        const engine::Ref<engine::Button> key = button;
        const auto listener = live->onClick().AddListener(
            engine::Delegate<void()>::Bound(*this, [this, key] { OnTabButtonClick(key); }));
        // The listener is kept with its button because OnDestroy needs that same delegate to
        // remove it.
        m_ClickListeners.emplace_back(key, listener);
        // Every tab is drawn unselected first, so whatever the scene had active, only the first
        // group is shown afterwards.
        OnTabItemDisplayChange(*live, objects, false);
    }
    // First means first in the dictionary's order; if that button is gone, no tab starts out
    // selected.
    const auto& [firstButton, firstObjects] = *m_Tabs.dictionary().begin();
    if (engine::Button* live = firstButton.get()) {
        OnTabItemDisplayChange(*live, firstObjects, true);
    }
}

void SettingsMenuContainer::OnDestroy() {
    for (auto& [button, listener] : m_ClickListeners) {
        if (engine::Button* live = button.get()) {
            live->onClick().RemoveListener(listener);
        }
    }
    m_ClickListeners.clear();
}

void SettingsMenuContainer::OnTabButtonClick(const engine::Ref<engine::Button>& button) {
    // No selected tab is remembered: each click redraws them all. An object listed in two groups
    // would take the state of the last one visited, so groups should not share objects.
    for (const auto& [key, objects] : m_Tabs.dictionary()) {
        if (engine::Button* live = key.get()) {
            OnTabItemDisplayChange(*live, objects, key == button);
        }
    }
}

void SettingsMenuContainer::OnTabItemDisplayChange(engine::Button& button, const Section& objects,
                                                   bool isSelected) const {
    // The block is changed as a copy and written back, which leaves the button's other state
    // colours as they were.
    engine::ColorBlock colors = button.colors();
    colors.normalColor = isSelected ? m_OnSelectedBackgroundColor : m_OriginalBackgroundColor;
    button.colors(colors);
    // A button without a caption still changes its background and its group.
    if (engine::RichText* caption = button.GetComponentInChildren<engine::RichText>()) {
        caption->color(isSelected ? m_OnSelectedTextColor : m_OrignalTextColor);
    }
    for (const auto& object : objects) {
        if (engine::SceneObject* live = object.get()) {
            live->SetActive(isSelected);
        }
    }
}

void SettingsMenuContainer::Reflect(engine::TypeBuilder<SettingsMenuContainer>& t) {
    t.Base<engine::Behaviour>();
    t.Field("m_OriginalBackgroundColor", &SettingsMenuContainer::m_OriginalBackgroundColor).Private();
    t.Field("m_OrignalTextColor", &SettingsMenuContainer::m_OrignalTextColor).Private();
    t.Field("m_OnSelectedBackgroundColor", &SettingsMenuContainer::m_OnSelectedBackgroundColor).Private();
    t.Field("m_OnSelectedTextColor", &SettingsMenuContainer::m_OnSelectedTextColor).Private();
    t.Field("m_Tabs", &SettingsMenuContainer::m_Tabs).Private();
}
