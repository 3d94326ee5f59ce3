#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

// A switch look over the toggle on its object: the knob sits where the editor put it while off and
// mirrored through its anchor point while on, and the background takes the on or off colour.
class CustomToggle : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<engine::RectTransform> m_UIHandleRectTransform;
    engine::Ref<engine::Image> m_Background;
    engine::Color m_BackgroundONColor;
    engine::Color m_BackgroundOFFColor;
    // The knob's off position, taken from the editor's layout at creation.
    engine::Vector2 m_HandlePosition;

    static void Reflect(engine::TypeBuilder<CustomToggle>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSwitch(bool on);
};
