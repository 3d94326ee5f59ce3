#pragma once
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/Delegate.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <utility>
#include <vector>

namespace engine {
class Button;
class SceneObject;
} // namespace engine

// The sections of the settings screen: each tab button owns a group of scene objects; the selected
// tab's button and caption take the selected colours and only its group is shown. The first tab is
// selected every time the screen is made.
class SettingsMenuContainer : public engine::Behaviour {
public:
    using Section = std::vector<engine::Ref<engine::SceneObject>>;
    using Tabs =
        Tessarine::SerializedDataStructure::SerializedDictionary<engine::Ref<engine::Button>, Section>;

    Tabs& tabs() noexcept { return m_Tabs; }
    void originalBackgroundColor(const engine::Color& c) noexcept { m_OriginalBackgroundColor = c; }
    void originalTextColor(const engine::Color& c) noexcept { m_OrignalTextColor = c; }
    void selectedBackgroundColor(const engine::Color& c) noexcept { m_OnSelectedBackgroundColor = c; }
    void selectedTextColor(const engine::Color& c) noexcept { m_OnSelectedTextColor = c; }

    static void Reflect(engine::TypeBuilder<SettingsMenuContainer>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTabButtonClick(const engine::Ref<engine::Button>& button);
    void OnTabItemDisplayChange(engine::Button& button, const Section& objects, bool isSelected) const;

    engine::Color m_OriginalBackgroundColor = engine::Color::white();
    engine::Color m_OrignalTextColor = engine::Color::white();
    engine::Color m_OnSelectedBackgroundColor = engine::Color::white();
    engine::Color m_OnSelectedTextColor = engine::Color::white();
    Tabs m_Tabs;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::Delegate<void()>>> m_ClickListeners;
};
