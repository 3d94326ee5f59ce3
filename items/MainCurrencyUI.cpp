/*
 * Answers where flying currency icons should land and shows or hides the bar through its optional
 * visibility component.
 */
#include "items/MainCurrencyUI.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/Camera.h"

engine::Vector3 MainCurrencyUI::GetIconPostion(CurrencyType type) const {
    const engine::Ref<engine::RectTransform>& icon = m_CurrencyIcons.Item(type);
    // An entry that exists but holds no icon gives the zero vector; a missing key has already
    // thrown in Item.
    if (!icon) {
        return engine::Vector3();
    }
    const engine::Vector3 position = icon->position();
    if (!isWorldSpace) {
        return position;
    }
    // With no main camera the world position is returned unconverted, so the caller gets scene
    // units instead of pixels.
    const engine::Camera* camera = engine::Camera::main();
    return camera != nullptr ? camera->WorldToScreenPoint(position) : position;
}

void MainCurrencyUI::Show() {
    if (m_CanvasGroupVisibility) {
        m_CanvasGroupVisibility->Show();
    }
}

void MainCurrencyUI::Hide() {
    if (m_CanvasGroupVisibility) {
        m_CanvasGroupVisibility->Hide();
    }
}

void MainCurrencyUI::Reflect(engine::TypeBuilder<MainCurrencyUI>& t) {
    t.Base<StackSingleton<MainCurrencyUI>>();
    t.Field("isWorldSpace", &MainCurrencyUI::isWorldSpace).Protected();
    t.Field("currencyIcons", &MainCurrencyUI::m_CurrencyIcons).Protected();
    t.Field("m_CanvasGroupVisibility", &MainCurrencyUI::m_CanvasGroupVisibility).Protected();
}
