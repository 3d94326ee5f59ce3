#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/base/WiredEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace Corvane {

// A strip of tab buttons, each with a background that marks the current tab. A click asks the gate
// given to Init whether the tab may change; without a gate no tab changes, though every click is
// still reported through TabButtonClicked.
class TabbarController : public engine::Behaviour {
public:
    struct TabButton {
        engine::Ref<engine::Button> btn;
        engine::Ref<engine::Image> bg;

        static void Reflect(engine::TypeBuilder<TabButton>& t);
    };

    engine::WiredEvent<> TabIndexChanged;
    // Called after every click with the clicked index, also when the tab stayed.
    std::function<void(int32_t)> TabButtonClicked = [](int32_t) {};

    void Init(std::function<bool(int32_t)> changeTabIndex) { m_ChangeTabIndex = std::move(changeTabIndex); }
    // An index the gate accepts becomes current (one outside the list marks no background).
    void ChangeTab(int32_t newIndex);

    int32_t currentIndex() const noexcept { return m_CurrentIndex; }
    std::vector<TabButton>& tabButtons() noexcept { return m_TabButtons; }

    static void Reflect(engine::TypeBuilder<TabbarController>& t);

protected:
    void Awake() override;

private:
    void OnTabButtonClicked(std::size_t index);
    void UpdateActiveBtnBg(std::size_t activeBtn);

    std::vector<TabButton> m_TabButtons;
    std::function<bool(int32_t)> m_ChangeTabIndex;
    int32_t m_CurrentIndex = 0;
};

} // namespace Corvane
