#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

// Animates a button while it is pressed. The pointer handlers pass the press on only while the
// button is interactable and enabled (canvas groups are not consulted).
class ButtonAnimationResponse : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) final;
    void OnPointerUp(engine::PointerEventData& eventData) final;

    engine::Ref<engine::Button> m_Button;

    static void Reflect(engine::TypeBuilder<ButtonAnimationResponse>& t);

protected:
    ButtonAnimationResponse() = default;
    bool isInteractable() const;
    // Fills in the button of the same object when none is set.
    void OnValidate() override;
    virtual void OnPointerDown_Internal(engine::PointerEventData&) {}
    virtual void OnPointerUp_Internal(engine::PointerEventData&) {}
};
