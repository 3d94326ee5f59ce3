#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"

// Sits beside a scroll view and tells whether the player is dragging it.
class CustomScrollRect : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IEndDragHandler {
public:
    bool isDragging = false;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<CustomScrollRect>& t);
};
