#pragma once
#include "core/runtime/StackSingleton.h"
#include "core/serialization/SerializedDictionary.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "items/CurrencyType.h"
#include "ui/visibility/CanvasGroupVisibility.h"

// The top currency bar; flying currency icons land on its icons. The bar enabled last is the current one.
class MainCurrencyUI : public StackSingleton<MainCurrencyUI> {
public:
    using Icons =
        Tessarine::SerializedDataStructure::SerializedDictionary<CurrencyType,
                                                                 engine::Ref<engine::RectTransform>>;

    // The icon's world position; a bar in the 3D scene answers with the main camera's screen point of it.
    // A currency without an icon is the dictionary's KeyNotFoundError.
    engine::Vector3 GetIconPostion(CurrencyType type) const;
    void Show();
    void Hide();

    Icons& currencyIcons() noexcept { return m_CurrencyIcons; }
    void worldSpace(bool value) noexcept { isWorldSpace = value; }

    static void Reflect(engine::TypeBuilder<MainCurrencyUI>& t);

protected:
    bool isWorldSpace = false;
    Icons m_CurrencyIcons;
    engine::Ref<Corvane::CanvasGroupVisibility> m_CanvasGroupVisibility;
};
