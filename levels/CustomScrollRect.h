#pragma once
#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"

namespace engine { template <class T> class TypeBuilder; }

// Sits beside a scroll view and tells whether a drag of it is in progress.
class CustomScrollRect : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    bool isDragging = false;

    void OnBeginDrag(engine::PointerEventData&) override { isDragging = true; }
    void OnEndDrag(engine::PointerEventData&) override { isDragging = false; }

    static void Reflect(engine::TypeBuilder<CustomScrollRect>& t);
};
